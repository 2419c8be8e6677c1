/*
 * Builds two pages from one set of time sheets: a tree with check boxes and a flat grid meant for
 * export. carrega() appends a sheet to both and limpa() empties both, so the two hold the same
 * sheets. The ticks exist in the tree alone; marcadas() and vinculadasDesmarcadas() read them
 * back, and marcasMudaram() tells the owner to do so after a change. The sector percentages are
 * not worked out here: the owner passes them to mostraPercentuais().
 */
#include "contracts/screens/painelfichasrateio.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/screenregistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Role on column 0 that keeps whether the sheet came as linked. Ticking never touches it, so the
// original state can still be compared with the check box.
constexpr int kPapelVinculada = Qt::UserRole + 1;

QPushButton* botaoFichas(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

// Both pages are created as children of dono, which is also this object's parent, and the owner
// reaches them through abaFichas() and abaExportacao(). Qt's parent chain frees them, so there is
// no destructor.
PainelFichasRateio::PainelFichasRateio(QWidget* dono) : QObject(dono)
{
    m_abaFichas = new QWidget(dono);
    m_abaFichas->setObjectName(s("tsFichaTempo"));
    auto* v = new QVBoxLayout(m_abaFichas);
    grdPercentuais = new QTableWidget(0, 4, m_abaFichas);
    grdPercentuais->setObjectName(s("grdPercentuais"));
    grdPercentuais->setHorizontalHeaderLabels({s("Setor"), s("Descrição Setor"), s("Valor"), s("Percentual")});
    grdPercentuais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPercentuais->setMaximumHeight(140);
    // Stays hidden until the first mostraPercentuais(); limpaPercentuais() empties the table but
    // does not hide it again.
    grdPercentuais->setVisible(false);
    v->addWidget(grdPercentuais);
    lvFichas = new QTreeWidget(m_abaFichas);
    lvFichas->setObjectName(s("lvFichas"));
    lvFichas->setRootIsDecorated(false);
    lvFichas->setHeaderLabels({s("Número"), s("Data"), s("Pasta"), s("Horas"), s("Valor"), s("Valor se faturável"),
                               s("Advogado"), s("Setor")});
    v->addWidget(lvFichas, 1);
    auto* h = new QHBoxLayout;
    auto* btMarcar = botaoFichas(m_abaFichas, "btnMarcarTodasFT", s("Marcar Todos"));
    auto* btDesmarcar = botaoFichas(m_abaFichas, "btnDesmarcarTodasFT", s("Desmarcar Todos"));
    auto* btInverter = botaoFichas(m_abaFichas, "btnInverterFT", s("Inverter seleção"));
    lblQtdFichas = new QLabel(m_abaFichas);
    lblQtdFichas->setObjectName(s("lblQtdFichas"));
    h->addWidget(btMarcar);
    h->addWidget(btDesmarcar);
    h->addWidget(btInverter);
    h->addStretch();
    h->addWidget(lblQtdFichas);
    v->addLayout(h);

    m_abaExportacao = new QWidget(dono);
    m_abaExportacao->setObjectName(s("tsExportacaoFichas"));
    auto* ve = new QVBoxLayout(m_abaExportacao);
    auto* he = new QHBoxLayout;
    auto* btCustomizar = botaoFichas(m_abaExportacao, "btnCustomizarGrid", s("Customizar Grid"));
    auto* btExportar = botaoFichas(m_abaExportacao, "btnExportarExcel", s("Exportar para Excel"));
    he->addWidget(btCustomizar);
    he->addWidget(btExportar);
    he->addStretch();
    ve->addLayout(he);
    // The order of these nine columns is repeated by hand in carrega(), where each row is a list
    // of texts without column names. Move a column in both places, or values land under the wrong
    // caption.
    m_exportacao = new QStandardItemModel(0, 9, this);
    m_exportacao->setHorizontalHeaderLabels({s("Número"), s("Data"), s("Horas"), s("Cliente"), s("Advogado"), s("Setor"),
                                             s("Pasta"), s("Valor"), s("Valor se faturável")});
    grdExportacao = new ui_common::Grid(m_abaExportacao);
    grdExportacao->setObjectName(s("grdExportacao"));
    grdExportacao->setSourceModel(m_exportacao);
    grdExportacao->setCellSelect(true);
    grdExportacao->setFooterVisible(true);
    ve->addWidget(grdExportacao, 1);

    ui::conecta(btMarcar, &QPushButton::clicked, this, [this] { marcaTodas(0); });
    ui::conecta(btDesmarcar, &QPushButton::clicked, this, [this] { marcaTodas(1); });
    ui::conecta(btInverter, &QPushButton::clicked, this, [this] { marcaTodas(2); });
    // itemChanged fires for a change in any column; the check box is in column 0, so the others
    // are ignored.
    ui::conecta(lvFichas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int coluna) {
        if (coluna == 0) emit marcasMudaram();
    });
    ui::conecta(btCustomizar, &QPushButton::clicked, this, [this] {
        auto* d = new ui_common::TFrm_Personalizar_Grid(m_abaExportacao);
        d->CarregaCxGrid(grdExportacao, m_abaExportacao->window());
        ui_common::showModal(d);
        // Set again after the dialog, so that cell selection holds whatever layout was applied to
        // the grid.
        grdExportacao->setCellSelect(true);
    });
    ui::conecta(btExportar, &QPushButton::clicked, this,
                [this] { ui_common::ExportaGridExcel(grdExportacao, m_exportacao->rowCount(), nullptr); });
}

// Adds to what is listed instead of replacing it. A number already present is skipped, so its row
// keeps the user's tick and its earlier values; to refresh a sheet, call limpa() first. With 10
// and 11 listed, a call with 11, 12 and 12 adds one row for 12, and the label shows 3.
void PainelFichasRateio::carrega(const QList<FichaRateio>& fichas)
{
    // Setting the check state of a new item would fire itemChanged and so marcasMudaram() for each
    // sheet. With the tree silent a load emits nothing, and the caller must refresh whatever
    // depends on the ticks.
    QSignalBlocker b(lvFichas);
    QSet<int> listadas;
    for (int i = 0; i < lvFichas->topLevelItemCount(); ++i) listadas << lvFichas->topLevelItem(i)->text(0).toInt();
    for (const FichaRateio& f : fichas) {
        if (listadas.contains(f.numero)) continue;
        // Recorded at once so that a number repeated within the same call is also listed only
        // once.
        listadas << f.numero;
        auto* it = new QTreeWidgetItem(lvFichas, {QString::number(f.numero), f.data.toString(s("dd/MM/yyyy")), f.pasta,
                                                  f.horas, f.valor.toBr(2), f.valorSeFaturavel.toBr(2), f.advogado,
                                                  f.setor});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, f.vinculada ? Qt::Checked : Qt::Unchecked);
        it->setData(0, kPapelVinculada, f.vinculada);
        it->setToolTip(0, f.vinculada ? s("Vinculada") : s("Candidata"));
        QList<QStandardItem*> linha;
        for (const QString& t : {QString::number(f.numero), f.data.toString(s("dd/MM/yyyy")), f.horas, f.cliente,
                                 f.advogado, f.setor, f.pasta, f.valor.toBr(2), f.valorSeFaturavel.toBr(2)})
            linha << new QStandardItem(t);
        // The model takes ownership of the items of the row.
        m_exportacao->appendRow(linha);
    }
    lblQtdFichas->setText(QString::number(lvFichas->topLevelItemCount()));
    lvFichas->header()->resizeSections(QHeaderView::ResizeToContents);
}

// Emits no marcasMudaram() and leaves the percentages alone; limpaPercentuais() is the call for
// those.
void PainelFichasRateio::limpa()
{
    lvFichas->clear();
    // removeRows() keeps the column captions, which the model's clear() would drop as well.
    m_exportacao->removeRows(0, m_exportacao->rowCount());
    lblQtdFichas->setText(s("0"));
}

int PainelFichasRateio::itens() const { return lvFichas->topLevelItemCount(); }

// Numbers of the ticked sheets in list order, linked and candidate alike. They are parsed back
// from the text of column 0, so that column must go on holding the bare number.
QList<int> PainelFichasRateio::marcadas() const
{
    QList<int> l;
    for (int i = 0; i < lvFichas->topLevelItemCount(); ++i)
        if (lvFichas->topLevelItem(i)->checkState(0) == Qt::Checked) l << lvFichas->topLevelItem(i)->text(0).toInt();
    return l;
}

// Compares the stored link with the present tick. If 10 came linked and 11 as a candidate and both
// are now unticked, the result holds just 10.
QList<int> PainelFichasRateio::vinculadasDesmarcadas() const
{
    QList<int> l;
    for (int i = 0; i < lvFichas->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lvFichas->topLevelItem(i);
        if (it->data(0, kPapelVinculada).toBool() && it->checkState(0) != Qt::Checked) l << it->text(0).toInt();
    }
    return l;
}

// Replaces the rows and makes the table visible, even for an empty list, which shows the captions
// alone.
void PainelFichasRateio::mostraPercentuais(const QList<LinhaPercentualSetor>& linhas)
{
    grdPercentuais->setRowCount(0);
    for (const LinhaPercentualSetor& l : linhas) {
        const int r = grdPercentuais->rowCount();
        grdPercentuais->insertRow(r);
        const QStringList t{l.setor, l.descricao, l.valor.toBr(2), l.percentual.toBr(2)};
        for (int c = 0; c < t.size(); ++c) grdPercentuais->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    grdPercentuais->setVisible(true);
}

void PainelFichasRateio::limpaPercentuais() { grdPercentuais->setRowCount(0); }

// Changes the ticks with the tree silent and then emits marcasMudaram() once, so 50 sheets cost
// the listener one update instead of 50. The signal goes out even when no tick changed.
void PainelFichasRateio::marcaTodas(int modo)
{
    {
        QSignalBlocker b(lvFichas);
        for (int i = 0; i < lvFichas->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = lvFichas->topLevelItem(i);
            // Mode 0 ticks whatever the state was; mode 2 ticks just what was not ticked; mode 1
            // meets neither condition and unticks.
            const bool marcar = modo == 0 || (modo == 2 && it->checkState(0) != Qt::Checked);
            it->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
        }
    }
    emit marcasMudaram();
}

} // namespace lavrix::contracts
