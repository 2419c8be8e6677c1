/*
 * Offers one side of a link between receivables and commissions as two tabs, a filter form and a
 * checkable list. The same class serves both sides: the side given at construction sets captions,
 * pickers and the document type. The owner reads the filter, runs the search and passes the
 * accounts back to be listed, which also brings the list to the front. Marks are exchanged by row
 * number, and a flag tells marks made by the user from those made by code.
 */
#include "payables/screens/painelladovinculo.h"

#include "payables/rules/exibicaocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/decoracao.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QLineEdit* campoLadoVinculo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    return e;
}

// Blank or malformed text gives an invalid QDate; spaces around the date are accepted, but the
// year needs four digits.
QDate dataLadoVinculo(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy")); }

} // namespace

PainelLadoVinculo::PainelLadoVinculo(LadoVinculo lado, QWidget* parent) : QTabWidget(parent), m_lado(lado)
{
    const bool receber = lado == LadoVinculo::Receber;
    setObjectName(receber ? s("pcReceber") : s("pcComissoes"));
    // montaFiltro reads m_lado, which the initializer list has already set.
    tsFiltro = montaFiltro();
    addTab(tsFiltro, s("Filtro"));

    tsLista = new QWidget(this);
    tsLista->setObjectName(s("tsLista"));
    auto* v = new QVBoxLayout(tsLista);
    grdContas = new QTableWidget(0, 5, tsLista);
    grdContas->setObjectName(s("grdContas"));
    grdContas->setHorizontalHeaderLabels(
        {s("Id CPR"), s("Tipo Doc."), s("Num Doc."), receber ? s("Cliente") : s("Fornecedor"), s("Valor")});
    // This stops text editing only. The check box in column 0 still reacts to clicks, because it
    // depends on the item's flags and not on the edit triggers.
    grdContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContas->verticalHeader()->hide();
    grdContas->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    v->addWidget(grdContas);
    addTab(tsLista, receber ? s("Contas a Receber") : s("Comissões"));

    ui::conecta(grdContas, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged fires for any change to any cell, also from code. The flag drops changes
        // made by mostra and marca, and the column test leaves only the cells that carry a check
        // box.
        if (m_preenchendo || item->column() != 0) return;
        emit marcacaoMudou(item->row(), item->checkState() == Qt::Checked);
    });
}

// Builds the filter page and sets the member pointers to its controls, so filtro can be called
// only after it has run. Wording and pickers follow the side of the panel.
QWidget* PainelLadoVinculo::montaFiltro()
{
    const bool receber = m_lado == LadoVinculo::Receber;
    auto* pagina = new QWidget(this);
    pagina->setObjectName(s("tsFiltro"));
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(3);

    edtCodigo = campoLadoVinculo(pagina, "edtCodigo");
    cbModo = new QComboBox(pagina);
    cbModo->setObjectName(s("cbModo"));
    cbModo->addItems({s("Inicia com"), s("Igual")});
    btnProcura = new QToolButton(pagina);
    btnProcura->setObjectName(s("btnProcura"));
    btnProcura->setText(s("..."));
    btnProcura->setToolTip(s("Procura no Arquivo"));
    btnGrupo = new QToolButton(pagina);
    btnGrupo->setObjectName(s("btnGrupo"));
    btnGrupo->setText(s("Grupo"));
    btnGrupo->setToolTip(receber ? s("Selecionar vários clientes") : s("Selecionar vários fornecedores"));
    auto* rotuloCodigo = new QLabel(receber ? s("Cliente") : s("Fornecedor"), pagina);
    rotuloCodigo->setBuddy(edtCodigo);
    auto* linhaCodigo = new QHBoxLayout;
    // The list type is spelled out because the controls have different classes, from which no
    // common pointer type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cbModo, edtCodigo, btnProcura, btnGrupo}) linhaCodigo->addWidget(w);
    g->addWidget(rotuloCodigo, 0, 0);
    g->addLayout(linhaCodigo, 0, 1, 1, 3);

    lstStatus = new QListWidget(pagina);
    lstStatus->setObjectName(s("lstStatus"));
    // Items are added in order of status code, so row 3 is status 3. filtro relies on this and
    // returns row numbers as codes; sorting or skipping an item would break it.
    for (int st = 0; st <= 7; ++st) {
        auto* item = new QListWidgetItem(NomeStatusCPR(st), lstStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lstStatus->setMinimumHeight(60);
    auto* gbStatus = new QGroupBox(s("Status"), pagina);
    auto* status = new QVBoxLayout(gbStatus);
    status->setContentsMargins(4, 2, 4, 4);
    status->addWidget(lstStatus);
    g->addWidget(gbStatus, 1, 0, 3, 2);

    auto* gbDocumento = new QGroupBox(s("Documento"), pagina);
    auto* doc = new QGridLayout(gbDocumento);
    doc->setContentsMargins(4, 2, 4, 4);
    doc->setVerticalSpacing(2);
    edtTipoDoc = campoLadoVinculo(gbDocumento, "edtTipoDoc");
    edtNumDoc = campoLadoVinculo(gbDocumento, "edtNumDoc");
    doc->addWidget(new QLabel(s("Tipo"), gbDocumento), 0, 0);
    doc->addWidget(edtTipoDoc, 0, 1);
    doc->addWidget(new QLabel(s("Número"), gbDocumento), 1, 0);
    doc->addWidget(edtNumDoc, 1, 1);
    if (!receber) {
        // The commissions side is tied to document type COM: the box shows it but cannot be
        // edited, and filtro reads it like any typed text.
        edtTipoDoc->setText(s("COM"));
        edtTipoDoc->setReadOnly(true);
    }
    g->addWidget(gbDocumento, 1, 2, 1, 2);

    edtIdCpr = campoLadoVinculo(pagina, "edtIdCpr");
    edtIdCpr->setToolTip(s("Um número ou vários separados por vírgula"));
    g->addWidget(new QLabel(s("Id CPR"), pagina), 2, 2);
    g->addWidget(edtIdCpr, 2, 3);

    chkUsarDatas = new QCheckBox(s("Usar Datas"), pagina);
    chkUsarDatas->setObjectName(s("chkUsarDatas"));
    g->addWidget(chkUsarDatas, 3, 2, 1, 2);

    gbDataUsar = new QGroupBox(s("  Data a usar  "), pagina);
    gbDataUsar->setObjectName(s("gbDataUsar"));
    auto* datas = new QGridLayout(gbDataUsar);
    datas->setContentsMargins(4, 2, 4, 4);
    datas->setVerticalSpacing(2);
    grpData = new QButtonGroup(gbDataUsar);
    const char* const nomes[] = {"Competência", "Vencimento", "Programação", "Baixa", "Digitação"};
    // The id of each button is its position and is cast to DataVinculo, so nomes must follow that
    // enum. Three buttons fit on a row: number 4 goes to row 1, column 1.
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(nomes[i]), gbDataUsar);
        r->setObjectName(s("rbData%1").arg(i));
        grpData->addButton(r, i);
        datas->addWidget(r, i / 3, i % 3);
    }
    // Ensures that one option is checked from the start, so checkedId is a real position when
    // filtro casts it.
    grpData->button(int(DataVinculo::Programacao))->setChecked(true);
    g->addWidget(gbDataUsar, 4, 0, 1, 2);

    edtInicio = campoLadoVinculo(pagina, "edtInicio");
    edtFim = campoLadoVinculo(pagina, "edtFim");
    auto* periodo = new QGridLayout;
    periodo->setVerticalSpacing(2);
    periodo->addWidget(new QLabel(s("Início"), pagina), 0, 0);
    periodo->addWidget(edtInicio, 0, 1);
    periodo->addWidget(new QLabel(s("Fim"), pagina), 1, 0);
    periodo->addWidget(edtFim, 1, 1);
    for (QLineEdit* e : {edtInicio, edtFim}) {
        e->setProperty("tag", int(ui_common::TagData));
        e->setMaximumWidth(100);
    }
    btnPesquisar = new QPushButton(s("Pesquisar"), pagina);
    btnPesquisar->setObjectName(s("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    periodo->addWidget(btnPesquisar, 0, 2, 2, 1, Qt::AlignBottom);
    g->addLayout(periodo, 4, 2, 1, 2);

    // The check box starts clear and emits nothing at this point, so the date controls are
    // disabled directly.
    usarDatasMudou(false);
    ui::conecta(chkUsarDatas, &QCheckBox::toggled, this, [this](bool on) { usarDatasMudou(on); });
    // The side is captured by value, as the local variable is gone when the button is clicked.
    ui::conecta(btnProcura, &QToolButton::clicked, this, [this, receber] {
        edtCodigo->setText(ui_common::escolheCodigo(receber ? s("Iniciacli") : s("Iniciafor"), edtCodigo->text()));
    });
    ui::conecta(btnGrupo, &QToolButton::clicked, this, [this] { escolheGrupo(); });
    return pagina;
}

// Only enables or disables; dates and option keep their values, and filtro still reads them along
// with usarDatas.
void PainelLadoVinculo::usarDatasMudou(bool ligado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{gbDataUsar, edtInicio, edtFim}) w->setEnabled(ligado);
}

// Lets the user pick several clients or suppliers, starting from the current group. The choice is
// made on a copy, so a dialog that answers false leaves m_grupo as it was.
void PainelLadoVinculo::escolheGrupo()
{
    const bool receber = m_lado == LadoVinculo::Receber;
    QStringList escolhidos = m_grupo;
    if (!ui_common::abreMultiSelecao(this, receber ? s("VW_Rirod_Clientes") : s("VW_Rirod_Fornec"), s("Codigo"),
                                     s("Nome"), {}, escolhidos))
        return;
    // Empty codes go first so that they do not use up places under the limit; entries beyond
    // MaximoGrupoVinculo are then cut without a message.
    escolhidos.removeAll(QString());
    m_grupo = escolhidos.mid(0, MaximoGrupoVinculo);
}

// Texts are passed as typed, without trimming, and the dates may be invalid. An empty status list
// means that no status was ticked.
FiltroVinculo PainelLadoVinculo::filtro() const
{
    FiltroVinculo f;
    f.codigo = edtCodigo->text();
    f.igual = cbModo->currentIndex() == 1;
    f.grupo = m_grupo;
    for (int i = 0; i < lstStatus->count(); ++i)
        if (lstStatus->item(i)->checkState() == Qt::Checked) f.status << i;
    f.tipoDoc = edtTipoDoc->text();
    f.numDoc = edtNumDoc->text();
    f.ids = edtIdCpr->text();
    f.usarDatas = chkUsarDatas->isChecked();
    f.data = DataVinculo(grpData->checkedId());
    f.inicio = dataLadoVinculo(edtInicio);
    f.fim = dataLadoVinculo(edtFim);
    return f;
}

// Replaces the list with contas in the order given, with nothing marked. Row i shows contas[i],
// and the row numbers used by marcadas, marca and marcacaoMudou rest on that, so the table must
// not be sorted.
void PainelLadoVinculo::mostra(const QList<ContaVinculo>& contas)
{
    m_contas = contas;
    // Set before the first item is created and cleared after the last, so that filling the table
    // is not reported as marks by the user.
    m_preenchendo = true;
    // Going through zero rows discards the old items together with their marks.
    grdContas->setRowCount(0);
    grdContas->setRowCount(int(contas.size()));
    for (int i = 0; i < contas.size(); ++i) {
        const ContaVinculo& c = contas[i];
        auto* id = new QTableWidgetItem(QString::number(c.id));
        id->setFlags((id->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        id->setCheckState(Qt::Unchecked);
        grdContas->setItem(i, 0, id);
        grdContas->setItem(i, 1, new QTableWidgetItem(c.tipoDoc));
        grdContas->setItem(i, 2, new QTableWidgetItem(c.numDoc));
        grdContas->setItem(i, 3, new QTableWidgetItem(c.nome));
        auto* valor = new QTableWidgetItem(c.valor.toBr());
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdContas->setItem(i, 4, valor);
    }
    m_preenchendo = false;
    setCurrentWidget(tsLista);
}

// Gives row numbers, not account ids: with rows 0 and 2 ticked the answer is 0, 2, in ascending
// order.
QList<int> PainelLadoVinculo::marcadas() const
{
    QList<int> l;
    for (int i = 0; i < grdContas->rowCount(); ++i)
        if (grdContas->item(i, 0)->checkState() == Qt::Checked) l << i;
    return l;
}

// Sets a mark from code without emitting marcacaoMudou, so a handler of that signal can call it
// without setting off another round. Rows outside the table are ignored.
void PainelLadoVinculo::marca(int linha, bool marcada)
{
    if (linha < 0 || linha >= grdContas->rowCount()) return;
    // setCheckState emits itemChanged before it returns, so the flag has to be up only around this
    // call.
    m_preenchendo = true;
    grdContas->item(linha, 0)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    m_preenchendo = false;
}

} // namespace lavrix::payables
