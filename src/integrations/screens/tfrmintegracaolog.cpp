/*
 * Builds a log screen whose search fills both a list of records and a grid model made from it.
 * Each search turns the filter controls into one filter object, replaces the list, then rebuilds
 * the model row by row. Every row carries the position of its record in the list, so the payload
 * viewer can return from a grid row to the complete record. The list and the model must therefore
 * change together. Export works on the grid, not on the list.
 */
#include "integrations/screens/tfrmintegracaolog.h"

#include "core/session.h"
#include "integrations/rules/integracaosistemas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelastexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

// Decodes literals as UTF-8, which the accented captions need; a Latin-1 conversion would garble a
// text such as "Média".
QString lq(const char* t) { return QString::fromUtf8(t); }

QPushButton* botaoLog(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(lq(texto), dono);
    b->setObjectName(lq(nome));
    // With auto-default on, QPushButton would take Return as a click while focused. Turning it off
    // leaves the key to the form, where keyPressEvent uses it to move the focus.
    b->setAutoDefault(false);
    return b;
}

QComboBox* grupoLog(QWidget* dono, QHBoxLayout* l, const char* titulo, const char* nome, const QStringList& itens)
{
    auto* g = new QGroupBox(lq(titulo), dono);
    auto* v = new QHBoxLayout(g);
    auto* c = new QComboBox(g);
    c->setObjectName(lq(nome));
    c->addItems(itens);
    // Callers must put the "no filter" entry last: it is preselected here, and ProcuraClick
    // recognises it by that position alone. Four entries give index 3, five give index 4.
    c->setCurrentIndex(int(itens.size()) - 1); // "Todos"
    v->addWidget(c);
    l->addWidget(g);
    return c;
}

// Both ends of the period start at the current date, so an untouched form searches today only.
QDateEdit* dataLog(QWidget* dono, const char* nome)
{
    auto* d = new QDateEdit(QDate::currentDate(), dono);
    d->setObjectName(lq(nome));
    d->setDisplayFormat(lq("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

TfrmIntegracaoLog::TfrmIntegracaoLog(QWidget* parent) : QWidget(parent)
{
    setObjectName(lq("TfrmIntegracaoLog"));
    setWindowTitle(lq("Log de Integração"));
    // Closing destroys the form and the rows it has read, so a pointer kept by the opener is dead
    // after "Sair" or the window's close button.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    auto* f = new QHBoxLayout;
    f->addWidget(new QLabel(lq("Data Início"), this));
    edtDataInicio = dataLog(this, "edtDataInicio");
    f->addWidget(edtDataInicio);
    f->addWidget(new QLabel(lq("Data Fim"), this));
    edtDataFim = dataLog(this, "edtDataFim");
    f->addWidget(edtDataFim);
    cbGravidade = grupoLog(this, f, " Gravidade ", "cbGravidade", {lq("Baixa"), lq("Média"), lq("Alta"), lq("Todos")});
    cbNivel = grupoLog(this, f, " Nível ", "cbNivel",
                       {lq("Informação"), lq("Alerta"), lq("Erro"), lq("Crítico"), lq("Todos")});
    f->addWidget(new QLabel(lq("Pasta"), this));
    edtPasta = new QLineEdit(this);
    edtPasta->setObjectName(lq("edtPasta"));
    edtPasta->setMaxLength(100);
    f->addWidget(edtPasta, 1);
    QPushButton* limpa = botaoLog(this, "btnLimpaPasta", "X");
    limpa->setToolTip(lq("Limpar"));
    f->addWidget(limpa);
    v->addLayout(f);

    auto* b = new QHBoxLayout;
    chkGridSimplificado = new QCheckBox(lq("Grid simplificado"), this);
    chkGridSimplificado->setObjectName(lq("chkGridSimplificado"));
    b->addWidget(chkGridSimplificado);
    QPushButton* ajuda = botaoLog(this, "btnAjudaGrid", "?");
    b->addWidget(ajuda);
    b->addStretch(1);
    QPushButton* procura = botaoLog(this, "btnProcura", "&Procura");
    QPushButton* payload = botaoLog(this, "btnPayload", "Exibir PayLoad / XML");
    QPushButton* exporta = botaoLog(this, "btnExportar", "Exportar Excel");
    QPushButton* sair = botaoLog(this, "btnSair", "Sair");
    for (QPushButton* x : {procura, payload, exporta, sair}) b->addWidget(x);
    v->addLayout(b);

    grdLog = new ui_common::Grid(this);
    grdLog->setObjectName(lq("grdLog"));
    m_modelo = new QStandardItemModel(this);
    // The column order is a contract: ProcuraClick fills its values in this sequence, and
    // ExibePayloadClick reads column 0 as the ID and column 2 as the date.
    ui_common::montaGridModelo(grdLog, m_modelo,
                               {{lq("IdLog"), lq("ID"), 50},
                                {lq("Usuario"), lq("Usuario"), 70},
                                {lq("DtIntegracaoLog"), lq("DtIntegracaoLog"), 130},
                                {lq("DescLog"), lq("DescLog"), 100},
                                {lq("DescricaoGravidade"), lq("Descrição da Gravidade"), 135},
                                {lq("DescricaoNivel"), lq("Descrição do Nível"), 110},
                                {lq("MsgLog"), lq("MsgLog"), 200},
                                {lq("MsgErro"), lq("MsgErro"), 130},
                                {lq("PayLoad"), lq("PayLoad"), 130}},
                               {});
    grdLog->setMultiSelect(false);
    v->addWidget(grdLog, 1);
    resize(1120, 600);
    // The saved layout can only be applied once the columns above exist.
    ui_common::RestauraLayoutGrid(this, grdLog);

    ui::conecta(limpa, &QPushButton::clicked, this, [this] { edtPasta->clear(); });
    ui::conecta(ajuda, &QPushButton::clicked, this, [] { ui::information(AjudaGridSimplificado()); });
    ui::conecta(procura, &QPushButton::clicked, this, [this] { ProcuraClick(); });
    ui::conecta(payload, &QPushButton::clicked, this, [this] { ExibePayloadClick(); });
    ui::conecta(exporta, &QPushButton::clicked, this, [this] { ExportaClick(); });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmIntegracaoLog::keyPressEvent(QKeyEvent* e)
{
    // Return without modifiers acts like Tab. It arrives here only if the focused child did not
    // accept it; other keys keep the QWidget behaviour.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Counts the records of the last search, held in m_linhas, and is 0 before the first one.
int TfrmIntegracaoLog::linhas() const { return int(m_linhas.size()); }

void TfrmIntegracaoLog::ProcuraClick()
{
    // The simplified mode is read here and nowhere else, so ticking the box changes nothing until
    // the next search.
    grdLog->setPlain(chkGridSimplificado->isChecked());
    grdLog->setFooterVisible(!chkGridSimplificado->isChecked());
    FiltroLogIntegracao f;
    f.inicio = edtDataInicio->date();
    f.fim = edtDataFim->date();
    // The last entry of each list is "Todos".
    if (cbGravidade->currentIndex() < cbGravidade->count() - 1) f.gravidade = cbGravidade->currentIndex();
    if (cbNivel->currentIndex() < cbNivel->count() - 1) f.nivel = cbNivel->currentIndex();
    f.pasta = edtPasta->text();
    // The read comes before the model is emptied. If it throws, the previous records and the
    // previous rows both stay, still matching each other.
    m_linhas = LeLogIntegracao(core::database(), f);
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const LinhaLogIntegracao& l : std::as_const(m_linhas)) {
        // Only the first 200 characters of the payload go to the grid, to keep the cells small.
        // The complete text remains in m_linhas, which is where ExibePayloadClick takes it from.
        const QStringList v{l.idLog, l.usuario, l.data.toString(lq("dd/MM/yyyy hh:mm:ss")), l.descricao, l.gravidade,
                            l.nivel, l.mensagem, l.erro, l.payload.left(200)};
        QList<QStandardItem*> itens;
        for (const QString& s : v) {
            auto* it = new QStandardItem(s);
            it->setEditable(false);
            itens << it;
        }
        // Taken before the append, rowCount() equals the position of this record in m_linhas: 0
        // for the first row, 1 for the second. The number travels with the item when the view
        // sorts or filters.
        itens.first()->setData(int(m_modelo->rowCount()), Qt::UserRole + 1);
        m_modelo->appendRow(itens);
    }
    // Selects the first row as the view shows it, which under an active sort need not be the first
    // record read.
    if (!m_linhas.isEmpty()) grdLog->setCurrent(grdLog->view()->model()->index(0, 0));
}

void TfrmIntegracaoLog::ExibePayloadClick()
{
    const QModelIndex i = grdLog->currentIndex();
    if (!i.isValid()) return;
    // The grid's order may differ from the read order: the row's ID finds it.
    const QVariant posicao = grdLog->view()->model()->index(i.row(), 0).data(Qt::UserRole + 1);
    // The bounds test keeps a stored position from indexing outside m_linhas. A payload that is
    // empty or only spaces opens no window.
    if (posicao.isValid() && posicao.toInt() >= 0 && posicao.toInt() < m_linhas.size()) {
        const QString payload = m_linhas[posicao.toInt()].payload;
        if (!payload.trimmed().isEmpty()) ui_common::MostraTexto(payload, lq("PayLoad / XML"), this);
        return;
    }
    // Fallback for a row whose stored position does not come through the view's model. It matches
    // the ID together with the displayed date, so the date format must stay identical to the one
    // used in ProcuraClick.
    const QString id = grdLog->view()->model()->index(i.row(), 0).data().toString();
    const QString quando = grdLog->view()->model()->index(i.row(), 2).data().toString();
    for (const LinhaLogIntegracao& l : std::as_const(m_linhas))
        if (l.idLog == id && l.data.toString(lq("dd/MM/yyyy hh:mm:ss")) == quando) {
            if (!l.payload.trimmed().isEmpty()) ui_common::MostraTexto(l.payload, lq("PayLoad / XML"), this);
            return;
        }
}

void TfrmIntegracaoLog::ExportaClick() { ui_common::ExportaCxGrid(grdLog); }

} // namespace lavrix::integrations
