/*
 * Runs the consolidated cash flow screen: filters on top, a grid of paid, payable, received and
 * receivable amounts in the middle, and total boxes below. filtroAtual turns the controls into a
 * filter, BtnProcurarClick calculates with it, and aplicaResultado stores the lines and summary in
 * m_linhas and m_resumo before it fills Tprocedure, the grid footer and the boxes from them. A
 * double click uses the current record's position to find its line in m_linhas, and queries the
 * detail with m_filtro, the filter of the last completed search. The constructor relies on a fixed
 * order: build the widgets, connect them, restore saved controls, then load the lists.
 */
#include "finance_reports/screens/tform_fluxoconsol.h"

#include "finance_reports/screens/painelresumoconsol.h"
#include "platform/ui/failure.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/reports/repdetfluxo.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "finance_reports/rules/fluxoconsol.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "platform/dataset/recordset.h"
#include "platform/report/format.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/perguntadecisao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::finance_reports {

namespace {

// Shared by the footer and the total boxes through valorConsol, so both write the same sum alike;
// the record set fields carry their own display format.
const char* const kFormatoConsol = "##,#####0.00";

// Returns the pointer it was given, so a widget can be created, named and assigned in one
// expression. The object names are working keys: conecta and the constructor find buttons by them.
template <class W>
W* nomeadoConsol(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The field is created without a parent; it gets one when the layout holding it is installed in
// the filter panel. The mask fixes the slashes and takes digits only, but does not check that the
// date exists, which is left to leDataConsol.
QLineEdit* dataConsol(const char* nome)
{
    auto* e = nomeadoConsol(new QLineEdit, nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setProperty("tag", 547);
    e->setMaximumWidth(90);
    return e;
}

// Parses strictly as dd/MM/yyyy. A field left blank yields just the slashes and 31/02/2024 is no
// calendar date, so both throw ErroConversao with the typed text in the message. Callers never
// receive an invalid QDate.
QDate leDataConsol(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(e->text()).toStdString());
    return d;
}

// A radio group: the titled box with one radio per item, vertical.
QGroupBox* gruposConsol(const char* nome, const char* titulo, const QStringList& itens, int padrao)
{
    auto* g = nomeadoConsol(new QGroupBox(QString::fromUtf8(titulo)), nome);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(0);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        // Each radio is named after its group and position, for example "TipoData_2" for the third
        // item. Reordering the items therefore changes both the names and the index that
        // itemConsol returns.
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
        r->setChecked(i == padrao);
        l->addWidget(r);
    }
    return g;
}

// Gives the position of the checked radio, counted in the order gruposConsol created them, or -1
// when none is checked. Callers must be ready for the -1.
int itemConsol(const QGroupBox* g)
{
    const auto radios = g->findChildren<QRadioButton*>();
    for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked()) return i;
    return -1;
}

QString valorConsol(Currency v) { return report::formatValue(QVariant::fromValue(v), QString::fromLatin1(kFormatoConsol)).trimmed(); }

// An absent amount becomes a null QVariant, so the record keeps "no value" apart from an amount of
// zero.
QVariant opcionalConsol(const std::optional<Currency>& v) { return v ? QVariant::fromValue(*v) : QVariant(); }

// Group rows in blue, the two total columns in bold, over the shared cell painter.
class PintorFluxoConsol : public ui_common::GridCellPainter {
public:
    explicit PintorFluxoConsol(ui_common::Grid* grid) : ui_common::GridCellPainter(grid), m_grid(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The code is read from the same row whichever column is being painted, because the group
        // colour covers the whole row. columnByField can give a negative index, and then no row
        // counts as a group.
        const int c = m_grid->columnByField(QStringLiteral("Codigo"));
        const bool grupo = c >= 0 && ehGrupoTipoLan(i.sibling(i.row(), c).data().toString());
        const QString campo = i.column() < m_grid->columnCount() ? m_grid->column(i.column()).field : QString();
        const bool negrito = campo == QLatin1String("Totalpg") || campo == QLatin1String("Tptalrec");
        // Cells needing neither colour nor bold go to the base painter unchanged. In a group row
        // the Totalpg cell comes out blue and bold, the Pagar cell only blue; in an ordinary row
        // Totalpg is bold and black.
        if (!grupo && !negrito) {
            ui_common::GridCellPainter::paint(p, o, i);
            return;
        }
        // The option arrives const, so a copy is filled with the cell's own text and state before
        // the colours are chosen.
        QStyleOptionViewItem opt = o;
        initStyleOption(&opt, i);
        // Selection wins over the group colour: a selected group row takes the palette's highlight
        // colours, since blue text could be lost on that background. Bold stays in either case.
        const bool selecionado = opt.state & QStyle::State_Selected;
        ui_common::PintaItem(p, opt, selecionado ? opt.palette.color(QPalette::Highlight) : opt.palette.color(QPalette::Base),
                             selecionado ? opt.palette.color(QPalette::HighlightedText) : (grupo ? QColor(Qt::blue) : QColor(Qt::black)),
                             negrito);
    }

private:
    ui_common::Grid* m_grid;
};

} // namespace

TForm_FluxoConsol::TForm_FluxoConsol(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_FluxoConsol"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa Consolidado"));
    // The widget is deleted once its close is accepted, so it must be created with new, and
    // callers must not keep using the pointer after closing it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_multiplas = core::datamGer().LeParametroLogico(QStringLiteral("MultiplasMoedas"));

    Tprocedure = new db::RecordSet(this);
    Tprocedure->setObjectName(QStringLiteral("Tprocedure"));
    Tprocedure->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Código"));
    Tprocedure->addField(QStringLiteral("Desc_ext2"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    // The fields are declared in the order in which aplicaResultado lists the values of a record,
    // so a field added or moved here must be matched there. Saldo_linha is filled as well,
    // although montaGrade gives it no column.
    const std::pair<const char*, const char*> valores[] = {{"Pagar", "Pagas"},          {"APagar", "A Pagar"},
                                                           {"Totalpg", "Total Pago"},   {"Receber", "Recebidas"},
                                                           {"AReceber", "A Receber"},   {"Tptalrec", "Total Recebido"},
                                                           {"Saldo_linha", "Saldo Linha"}};
    for (const auto& [campo, rotulo] : valores)
        Tprocedure->addField(QString::fromLatin1(campo), db::ColumnType::Numeric)
            .setDisplayFormat(QStringLiteral("#,##0.00"))
            .setDisplayLabel(QString::fromUtf8(rotulo));
    Tprocedure->open();

    auto* raiz = new QVBoxLayout(this);
    // montaFiltros and montaGrade assign the member pointers used from here on, and montaGrade
    // needs Tprocedure with its fields in place. conecta comes last because it looks up buttons by
    // name and uses the grid's view.
    raiz->addWidget(montaFiltros());
    montaGrade();
    raiz->addWidget(cxGridFluxoCaixa, 1);
    raiz->addWidget(montaResumo());
    conecta();

    // Creation: the profile's date modes and apportionment, the unit lock
    // and the session's unit, the installation wording and the user's rules,
    // the saved unit controls and the unit list.
    const bool ehDravik = dravik();
    const QString instalacao = core::datamGer().instalacao();
    // The two date groups share one place and only one is shown. filtroAtual makes the same choice
    // through dravik(), so it reads the group the user can see.
    TipoData->setVisible(!ehDravik);
    TipoDataDorsal->setVisible(ehDravik);
    chbRateio->setChecked(false);
    chbRateio->setVisible(ehDravik || instalacao.compare(QLatin1String("Mervot"), Qt::CaseInsensitive) == 0);
    const core::Session& s = core::session();
    // A user without access to all units can neither change the unit nor clear it, so the combo
    // and both clearing buttons are locked together.
    DblUnidade->setEnabled(s.allUnits);
    for (const char* n : {"BtnLimpaUnidade", "BtnLimpaUnidade2"}) findChild<QWidget*>(QString::fromLatin1(n))->setEnabled(s.allUnits);
    core::PersonalizaTelaInstalacao(this, instalacao);
    ui_common::AplicaRegrasTela(this);
    ui_common::CarregaFiltrosPesquisa(this);
    // The restored checkbox decides which units are listed, so the first load follows the restore.
    // It is called by hand because the toggled signal is not connected yet.
    PesquisarUnidades(chkMostrarTodasUnidades->isChecked());
    // Connected after the restore, so the list is read once the saved rows are.
    ui::conecta(chkMostrarTodasUnidades, &QCheckBox::toggled, this, [this](bool b) { PesquisarUnidades(b); });
    // Done after the list is loaded, since findData can only match units already in the combo. The
    // session's unit replaces the current choice; if the list lacks it, the choice stays as it
    // was.
    if (!s.unit.isEmpty()) {
        const int i = DblUnidade->findData(s.unit);
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }

    // Showing: the currency panel, the grid's layout, the decoration.
    p_conversao_moeda->setVisible(m_multiplas);
    if (m_multiplas) {
        // The blank first entry means "no conversion"; filtroAtual only reads a currency from
        // index 1 on, and SB_LimpaMoeda goes back to index 0.
        DBLookMoeda->addItem(QString(), QString());
        for (const auto& [codigo, texto] : LeMoedas(core::database())) DBLookMoeda->addItem(texto, codigo);
        core::FormataCamposValor(this);
    }
    ui_common::RestauraLayoutGrid(this, cxGridFluxoCaixa);
    ui_common::ConfiguraComponentes(this);
    // Lets eventFilter handle Enter in the input controls. Edit1 and EditRep already had the
    // filter from conecta; Qt moves a repeated filter instead of adding it twice, so their events
    // still arrive once.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QRadioButton*>(w))
            w->installEventFilter(this);
    // Starts with no lines and a default summary, so footer and boxes have text before the first
    // search, while printing and the detail find nothing to work on.
    aplicaResultado({}, {});
}

TForm_FluxoConsol::~TForm_FluxoConsol() = default;

// Compares without regard to case. Both the constructor and filtroAtual call it, which keeps the
// date group shown and the date group read in step.
bool TForm_FluxoConsol::dravik() const
{
    return core::datamGer().instalacao().compare(QLatin1String("Dravik"), Qt::CaseInsensitive) == 0;
}

QWidget* TForm_FluxoConsol::montaFiltros()
{
    auto* p = nomeadoConsol(new QWidget(this), "PanelFiltros");
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(4, 4, 4, 0);

    auto* campos = new QGridLayout;
    campos->setVerticalSpacing(3);
    // The current grid row; the last item placed in a row advances it with ++. The dates take row
    // 0, then the label, Edit1 and its button all use row 1, and the button's linha++ moves on to
    // row 2.
    int linha = 0;
    // The name given here must match the one used in conecta: a button whose name is not found
    // there is skipped without any message and does nothing when clicked.
    const auto botao = [p](const char* nome, const char* texto) {
        auto* b = nomeadoConsol(new QToolButton(p), nome);
        b->setText(QString::fromUtf8(texto));
        return b;
    };
    MaskEdit3 = dataConsol("MaskEdit3");
    MaskEdit4 = dataConsol("MaskEdit4");
    // The period starts as the whole current month: on 14/02/2024 the fields show 01/02/2024 and
    // 29/02/2024, as daysInMonth accounts for leap years.
    const QDate hoje = QDate::currentDate();
    MaskEdit3->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    MaskEdit4->setText(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Inicio"), p));
    datas->addWidget(MaskEdit3);
    datas->addWidget(new QLabel(QStringLiteral("Fim"), p));
    datas->addWidget(MaskEdit4);
    datas->addStretch();
    campos->addLayout(datas, linha++, 0, 1, 4);

    Edit1 = nomeadoConsol(new QLineEdit(p), "Edit1");
    campos->addWidget(new QLabel(QStringLiteral("Setor de Custo"), p), linha, 0);
    campos->addWidget(Edit1, linha, 1);
    campos->addWidget(botao("SpeedButtonSetor", "..."), linha++, 2);
    EditRep = nomeadoConsol(new QLineEdit(p), "EditRep");
    campos->addWidget(new QLabel(QStringLiteral("Banco"), p), linha, 0);
    campos->addWidget(EditRep, linha, 1);
    campos->addWidget(botao("SpeedButtonBanco", "..."), linha++, 2);

    DblUnidade = nomeadoConsol(new QComboBox(p), "DblUnidade");
    DblUnidade->setProperty("lookup", true);
    DblUnidade->setMinimumWidth(180);
    auto* unidade = new QHBoxLayout;
    unidade->addWidget(DblUnidade, 1);
    unidade->addWidget(botao("BtnLimpaUnidade", "X"));
    unidade->addWidget(botao("BtnLimpaUnidade2", "Limpar"));
    campos->addWidget(new QLabel(QStringLiteral("Unidade"), p), linha, 0);
    campos->addLayout(unidade, linha++, 1, 1, 3);
    // A panel of its own for the checkbox, because closeEvent passes this panel's name when it
    // saves the filters. A control moved out of it is no longer under that name.
    pnlUnidades = nomeadoConsol(new QWidget(p), "pnlUnidades");
    chkMostrarTodasUnidades = nomeadoConsol(new QCheckBox(QStringLiteral("Mostrar todas as unidades"), pnlUnidades), "chkMostrarTodasUnidades");
    auto* lu = new QHBoxLayout(pnlUnidades);
    lu->setContentsMargins(0, 0, 0, 0);
    lu->addWidget(chkMostrarTodasUnidades);
    campos->addWidget(pnlUnidades, linha++, 1, 1, 3);

    edtClifor = nomeadoConsol(new QLineEdit(p), "edtClifor");
    auto* clifor = new QHBoxLayout;
    clifor->addWidget(edtClifor, 1);
    clifor->addWidget(botao("SpeedButtonFornecedor", "For"));
    clifor->addWidget(botao("SpeedButtonCliente", "Cli"));
    campos->addWidget(new QLabel(QStringLiteral("Cliente/Fornecedor:"), p), linha, 0);
    campos->addLayout(clifor, linha++, 1, 1, 3);
    l->addLayout(campos, 3);

    // The item order is a contract with filtroAtual, which maps positions to enum values. In this
    // group and the next, the default of 2 is the choice that does not filter.
    CustoG = gruposConsol("CustoG", " Tipo de Custo ", {QStringLiteral("Fixo"), QStringLiteral("Variavel"), QStringLiteral("Todos")}, 2);
    Inativo = gruposConsol("Inativo", " Tipo de Lançamento ", {QStringLiteral("Inativo"), QStringLiteral("Ativo"), QStringLiteral("Ignorar")}, 2);
    // modoDoItemConsol receives only the position of the checked item, so inserting or reordering
    // entries here or in TipoDataDorsal changes the mode that is calculated.
    TipoData = gruposConsol("TipoData", "Data",
                            {QStringLiteral("Competencia/DRE"), QStringLiteral("Pagamento/F.Caixa"), QStringLiteral("Comp Com CPR/DRE"),
                             QStringLiteral("Somente CPR"), QStringLiteral("Conciliação")},
                            2);
    TipoDataDorsal = gruposConsol("TipoDataDorsal", "Data",
                                  {QStringLiteral("CPR"), QStringLiteral("Competência/DRE"), QStringLiteral("Programação")}, 1);
    auto* tipos = new QVBoxLayout;
    tipos->addWidget(CustoG);
    tipos->addWidget(Inativo);
    tipos->addStretch();
    l->addLayout(tipos);
    l->addWidget(TipoData, 0, Qt::AlignTop);
    l->addWidget(TipoDataDorsal, 0, Qt::AlignTop);

    auto* opcoes = new QVBoxLayout;
    chbRateio = nomeadoConsol(new QCheckBox(QStringLiteral("Usar rateio"), p), "chbRateio");
    opcoes->addWidget(chbRateio);
    // Label, combo and clearing button are all children of this panel, so hiding it takes the
    // whole currency choice away at once.
    p_conversao_moeda = nomeadoConsol(new QWidget(p), "p_conversao_moeda");
    DBLookMoeda = nomeadoConsol(new QComboBox(p_conversao_moeda), "DBLookMoeda");
    DBLookMoeda->setProperty("lookup", true);
    DBLookMoeda->setMinimumWidth(140);
    auto* lm = new QHBoxLayout(p_conversao_moeda);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(new QLabel(QStringLiteral("Converter para moeda: "), p_conversao_moeda));
    lm->addWidget(DBLookMoeda);
    auto* limpaMoeda = nomeadoConsol(new QToolButton(p_conversao_moeda), "SB_LimpaMoeda");
    limpaMoeda->setText(QStringLiteral("X"));
    lm->addWidget(limpaMoeda);
    chkBoxFrenteVerso = nomeadoConsol(new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), p), "chkBoxFrenteVerso");
    chkBoxFrenteVerso->setToolTip(QStringLiteral("Se a impressora disponibilizar esta opção, permite que o relatório seja impresso "
                                                 "utilizando a frente e o verso da folha"));
    opcoes->addWidget(chkBoxFrenteVerso);
    BtnProcurar = nomeadoConsol(new QPushButton(QStringLiteral("&Procurar"), p), "BtnProcurar");
    BtnImprimir = nomeadoConsol(new QPushButton(QStringLiteral("Imprimir"), p), "BtnImprimir");
    BtnImprimir->setToolTip(QStringLiteral("Imprime o fluxo consolidado"));
    // With the currency panel, "&Procurar" stands at its right.
    auto* busca = new QHBoxLayout;
    busca->addWidget(p_conversao_moeda);
    busca->addWidget(BtnProcurar);
    busca->addWidget(BtnImprimir);
    busca->addStretch();
    opcoes->addLayout(busca);
    opcoes->addStretch();
    l->addLayout(opcoes, 2);
    return p;
}

void TForm_FluxoConsol::montaGrade()
{
    cxGridFluxoCaixa = nomeadoConsol(new ui_common::Grid(this), "cxGridFluxoCaixa");
    ui_common::bindGrid(cxGridFluxoCaixa, Tprocedure,
                        {{QStringLiteral("Codigo"), QStringLiteral("Código"), 90},
                         {QStringLiteral("Desc_ext2"), QStringLiteral("Descrição"), 300},
                         {QStringLiteral("Pagar"), QStringLiteral("Pagas"), 110},
                         {QStringLiteral("APagar"), QStringLiteral("A Pagar"), 110},
                         {QStringLiteral("Totalpg"), QStringLiteral("Total Pago"), 110},
                         {QStringLiteral("Receber"), QStringLiteral("Recebidas"), 110},
                         {QStringLiteral("AReceber"), QStringLiteral("A Receber"), 110},
                         {QStringLiteral("Tptalrec"), QStringLiteral("Total Recebido"), 110}});
    // The footer sums each payment and record once, as the boxes do: adding
    // the rows would count every group's members again.
    const std::pair<const char*, Currency (*)(const ResumoFluxoConsol&)> somas[] = {
        {"Pagar", [](const ResumoFluxoConsol& r) { return r.pagos; }},
        {"APagar", [](const ResumoFluxoConsol& r) { return r.aPagar; }},
        {"Totalpg", [](const ResumoFluxoConsol& r) { return r.pagoAPagar(); }},
        {"Receber", [](const ResumoFluxoConsol& r) { return r.recebidos; }},
        {"AReceber", [](const ResumoFluxoConsol& r) { return r.aReceber; }},
        {"Tptalrec", [](const ResumoFluxoConsol& r) { return r.recebidoAReceber(); }}};
    // The function pointer is copied into the lambda because the summary runs long after the local
    // array is gone. The explicit soma = soma is needed because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [campo, soma] : somas)
        cxGridFluxoCaixa->updateColumn(cxGridFluxoCaixa->columnByField(QString::fromLatin1(campo)),
                                       [this, soma = soma](ui_common::GridColumn& col) {
                                           col.alignment = QStringLiteral("D");
                                           col.footerSum = true;
                                           col.mask = QString::fromLatin1(kFormatoConsol);
                                           // Ignores the column values passed in and reads
                                           // m_resumo at the moment the footer is refreshed.
                                           // m_resumo must therefore be up to date before
                                           // refreshFooter is called.
                                           col.summary = [this, soma](const QVariantList&) { return valorConsol(soma(m_resumo)); };
                                       });
    cxGridFluxoCaixa->setMultiSelect(true);
    cxGridFluxoCaixa->setGroupBoxVisible(false);
    cxGridFluxoCaixa->setGroupFootersAlways(true);
    cxGridFluxoCaixa->setFooterVisible(true);
    cxGridFluxoCaixa->view()->setItemDelegate(new PintorFluxoConsol(cxGridFluxoCaixa));
}

// The panel creates the boxes; the members only borrow its pointers so that aplicaResultado can
// write to them directly.
QWidget* TForm_FluxoConsol::montaResumo()
{
    auto* p = new PainelResumoConsol(this);
    Edit2 = p->Edit2;
    Edit3 = p->Edit3;
    Edit4 = p->Edit4;
    Edit5 = p->Edit5;
    Edit6 = p->Edit6;
    Edit7 = p->Edit7;
    Edit8 = p->Edit8;
    return p;
}

void TForm_FluxoConsol::conecta()
{
    // Looks the button up by object name among the children and skips a name that is not there.
    // The handlers go through ui::conecta, as do the other connections of this screen.
    const auto clique = [this](const char* nome, auto acao) {
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nome))) ui::conecta(b, &QAbstractButton::clicked, this, acao);
    };
    clique("BtnProcurar", [this] { BtnProcurarClick(); });
    clique("BtnImprimir", [this] { imprime(); });
    clique("SpeedButtonSetor", [this] { escolhe(QStringLiteral("IniciaSet"), Edit1); });
    clique("SpeedButtonBanco", [this] { escolhe(QStringLiteral("IniciaBan"), EditRep); });
    clique("SpeedButtonFornecedor", [this] { escolhe(QStringLiteral("Iniciafor"), edtClifor); });
    clique("SpeedButtonCliente", [this] { escolhe(QStringLiteral("Iniciacli"), edtClifor); });
    clique("BtnLimpaUnidade", [this] { DblUnidade->setCurrentIndex(0); });
    clique("BtnLimpaUnidade2", [this] { DblUnidade->setCurrentIndex(0); });
    clique("SB_LimpaMoeda", [this] { DBLookMoeda->setCurrentIndex(0); });
    // The clicked index is not used: abreDetalheLinha works from the current row of Tprocedure.
    ui::conecta(cxGridFluxoCaixa->view(), &QTreeView::doubleClicked, this, [this](const QModelIndex&) { abreDetalheLinha(); });
    Edit1->installEventFilter(this);
    EditRep->installEventFilter(this);
}

bool TForm_FluxoConsol::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick && (o == Edit1 || o == EditRep)) {
        // Double clicking a field opens the same picker as its button. The call is wrapped in
        // ui::executa because an event filter does not pass through ui::conecta.
        ui::executa(this, [&] { escolhe(o == Edit1 ? QStringLiteral("IniciaSet") : QStringLiteral("IniciaBan"), static_cast<QLineEdit*>(o)); });
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter, from the main keys or the keypad, moves to the next widget in the focus
            // chain. Returning true consumes the key, so the control itself never sees it.
            if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Serves all four pickers: operacao selects which one opens and destino supplies the current codes
// and receives the new ones. The supplier and customer buttons share edtClifor, so a later choice
// replaces an earlier one.
void TForm_FluxoConsol::escolhe(const QString& operacao, QLineEdit* destino)
{
    ui_common::PedidoSeletor p;
    p.operacao = operacao;
    p.atual = destino->text();
    if (operacao == QLatin1String("IniciaBan")) {
        // A restricted user is offered the unit's accounts only.
        const core::Session& s = core::session();
        if (core::datamGer().LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")) && !s.allUnits && !s.unit.isEmpty())
            p.texto = s.unit;
    }
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // No value means nothing was chosen, so the field keeps its text. An empty string is a value
    // and does clear it.
    if (!r) return;
    destino->setText(*r);
    destino->setFocus();
}

// Reloads the units while keeping the selection by code, since its position may change with the
// list. If the chosen unit is not in the new list, the combo falls back to the blank entry at
// index 0.
void TForm_FluxoConsol::PesquisarUnidades(bool todas)
{
    const QString atual = DblUnidade->currentData().toString();
    DblUnidade->clear();
    DblUnidade->addItem(QString(), QString());
    for (const auto& [codigo, texto] : LeUnidadesConsol(core::database(), todas)) DblUnidade->addItem(texto, codigo);
    const int i = DblUnidade->findData(atual);
    DblUnidade->setCurrentIndex(i >= 0 ? i : 0);
}

// Only reads the controls and changes nothing on the screen. It throws when either date is
// invalid, before the parameter and currency lookups, so no half-filled filter ever reaches the
// caller.
FiltroFluxoConsol TForm_FluxoConsol::filtroAtual() const
{
    FiltroFluxoConsol f;
    f.inicio = leDataConsol(MaskEdit3);
    f.fim = leDataConsol(MaskEdit4);
    f.setor = Edit1->text().trimmed();
    f.banco = EditRep->text().trimmed();
    f.unidade = DblUnidade->currentData().toString().trimmed();
    f.clifor = edtClifor->text().trimmed();
    const int custo = itemConsol(CustoG);
    f.custo = custo == 0 ? TipoCustoConsol::Fixo : custo == 1 ? TipoCustoConsol::Variavel : TipoCustoConsol::Todos;
    const int ativo = itemConsol(Inativo);
    f.ativo = ativo == 0 ? AtivoConsol::Inativo : ativo == 1 ? AtivoConsol::Ativo : AtivoConsol::Ignorar;
    const bool ehDravik = dravik();
    f.modo = modoDoItemConsol(ehDravik, itemConsol(ehDravik ? TipoDataDorsal : TipoData));
    // The option counts only while the user can see it, so a tick left on the hidden checkbox has
    // no effect. isVisible also requires the parent widgets to be shown, so the result is false
    // while the window is hidden.
    f.rateio = chbRateio->isVisible() && chbRateio->isChecked();
    f.usaRateioUCusteio = core::datamGer().LeParametroLogico(QStringLiteral("UsaRateioUCusteio"));
    // The combo holds the currency's code, while the filter takes the symbol looked up from it.
    // Without a choice, or without multiple currencies, f.moeda stays empty.
    if (m_multiplas && DBLookMoeda->currentIndex() > 0)
        f.moeda = LeSimboloMoeda(core::database(), DBLookMoeda->currentData().toString());
    f.usuario = core::session().userCode;
    f.hoje = QDate::currentDate();
    return f;
}

void TForm_FluxoConsol::BtnProcurarClick()
{
    // The dates first: an empty or invalid one stops here, the result kept.
    FiltroFluxoConsol f = filtroAtual();
    // Typed bank accounts are checked against those the user may see before anything is
    // calculated. On refusal the message is shown, the focus returns to the field and the previous
    // result stays on screen.
    if (!f.banco.isEmpty()) {
        const core::Session& s = core::session();
        const ContasPermitidas contas =
            LeContasPermitidas(core::database(), core::datamGer().LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")),
                               s.unit, s.allUnits);
        if (const QString recusa = recusaConta(f.banco, contas); !recusa.isEmpty()) {
            ui::error(recusa);
            EditRep->setFocus();
            return;
        }
    }
    // Calculated before any member changes: if this throws, m_filtro, m_moedaEscolhida and the
    // displayed lines still belong together.
    const ResultadoFluxoConsol r = CalculaFluxoConsol(core::database(), f);
    // Kept for the detail of a line, which must use the filter that produced the line even if the
    // user has since changed the controls.
    m_filtro = f;
    m_moedaEscolhida = m_multiplas ? f.moeda : QString();
    aplicaResultado(r.linhas, r.resumo);
}

// The one place where a result replaces another, used by the search and by the constructor. Lines,
// summary, records, footer and boxes change together here.
void TForm_FluxoConsol::aplicaResultado(const std::vector<LinhaFluxoConsol>& linhas, const ResumoFluxoConsol& resumo)
{
    m_linhas = linhas;
    m_resumo = resumo;
    // Painting is held back while the records are replaced, so the view is not redrawn for each
    // appended line.
    cxGridFluxoCaixa->view()->setUpdatesEnabled(false);
    Tprocedure->emptyDataSet();
    // One record is appended per line, in the order of m_linhas. abreDetalheLinha depends on this
    // to get from a record back to its line.
    for (const LinhaFluxoConsol& l : m_linhas)
        Tprocedure->appendRecord({l.Codigo, DescExt2Consol(l.Codigo, l.Descricao), opcionalConsol(l.Pagar), opcionalConsol(l.APagar),
                                  QVariant::fromValue(l.Totalpg()), opcionalConsol(l.Receber), opcionalConsol(l.AReceber),
                                  QVariant::fromValue(l.Tptalrec()), QVariant::fromValue(l.Saldo_linha())});
    Tprocedure->first();
    cxGridFluxoCaixa->view()->setUpdatesEnabled(true);
    cxGridFluxoCaixa->refreshFooter();
    Edit2->setText(valorConsol(resumo.pagos));
    Edit3->setText(valorConsol(resumo.recebidos));
    Edit4->setText(valorConsol(resumo.aPagar));
    Edit5->setText(valorConsol(resumo.aReceber));
    Edit6->setText(valorConsol(resumo.pagoAPagar()));
    Edit7->setText(valorConsol(resumo.recebidoAReceber()));
    Edit8->setText(valorConsol(resumo.diferenca()));
}

void TForm_FluxoConsol::abreDetalheLinha()
{
    if (Tprocedure->isEmpty()) return;
    // The row number serves directly as an index: row 2 opens m_linhas[2]. The range check covers
    // a missing current row and a number beyond the stored lines.
    const int linha = Tprocedure->row();
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    const LinhaFluxoConsol l = m_linhas[std::size_t(linha)];
    // The search mode and the line together decide between open accounts and settlements. Only
    // when they leave it undecided is the user asked, and closing the question without choosing
    // opens nothing.
    OrigemDetalheConsol origem = origemDetalheConsol(m_filtro.modo, l);
    if (origem == OrigemDetalheConsol::Pergunta) {
        const int r = ui_common::PerguntaDecisao(QStringLiteral("&Em Aberto"), QStringLiteral("&Baixadas"), QStringLiteral("Deseja ver as Contas  :"));
        if (r == ui_common::DecisaoPrimeira) origem = OrigemDetalheConsol::ContasAbertas;
        else if (r == ui_common::DecisaoSegunda) origem = OrigemDetalheConsol::Baixas;
        else return;
    }
    const bool abertas = origem == OrigemDetalheConsol::ContasAbertas;
    // The side is worked out from the pair of amounts that matches the origin: APagar and AReceber
    // for open accounts, Pagar and Receber for settlements. An empty answer means the amounts do
    // not settle it, so the user chooses: "P" for debits, "R" for credits.
    QString lado = abertas ? ladoDetalheConsol(LinhaFluxoConsol::de(l.APagar), LinhaFluxoConsol::de(l.AReceber))
                           : ladoDetalheConsol(LinhaFluxoConsol::de(l.Pagar), LinhaFluxoConsol::de(l.Receber));
    if (lado.isEmpty()) {
        const int r = ui_common::PerguntaDecisao(QStringLiteral("&Debitos"), QStringLiteral("&Creditos"), QStringLiteral("Deseja ver as baixas  :"));
        if (r == ui_common::DecisaoPrimeira) lado = QStringLiteral("P");
        else if (r == ui_common::DecisaoSegunda) lado = QStringLiteral("R");
        else return;
    }
    // The currency each row shows: the chosen one, a blank without one, "R$" with the panel hidden.
    const QString moedaRel = m_multiplas ? (m_moedaEscolhida.isEmpty() ? QStringLiteral(" ") : m_moedaEscolhida) : QStringLiteral("R$");
    db::Database db = core::database();
    const std::vector<BaixaDetalheFluxo> detalhe = abertas ? MostraContasAbertasDetalhe(db, m_filtro, l.Codigo, lado, moedaRel)
                                                           : MostraBaixasDetalhe(db, m_filtro, l.Codigo, lado, moedaRel);
    // The dialog lives on the stack, which works because Inicia is modal and returns only when it
    // is closed. Kind 2 is the consolidated flow and shows the rows given to setBaixas, so these
    // are set first.
    TForm_flux_det dialogo(this);
    dialogo.setBaixas(detalhe);
    dialogo.Inicia(2, l.Codigo);
}

void TForm_FluxoConsol::imprime()
{
    // Without lines, either before the first search or after one that found none, the button does
    // nothing.
    if (m_linhas.empty()) return;
    CabecalhoRepDetFluxo c;
    c.inicio = MaskEdit3->text();
    c.fim = MaskEdit4->text();
    c.setor = Edit1->text().trimmed();
    // The sector is looked up only when one was entered; otherwise its code and description stay
    // empty in the header.
    if (!c.setor.isEmpty()) std::tie(c.setorCodigo, c.setorDescricao) = LeSetorConsol(core::database(), c.setor);
    c.moeda = m_moedaEscolhida;
    c.tobrin = core::datamGer().instalacao().compare(QLatin1String("Tobrin"), Qt::CaseInsensitive) == 0;
    c.frenteVerso = chkBoxFrenteVerso->isChecked();
    // The report is handed over by reference and destroyed when this method ends, so
    // ExibeRelatorio must be done with it by the time it returns.
    const std::unique_ptr<report::BandedReport> r = MontaRepDetFluxo(m_linhas, m_resumo, c);
    ui_common::ExibeRelatorio(*r, QStringLiteral("Fluxo de Caixa Consolidado"));
}

void TForm_FluxoConsol::closeEvent(QCloseEvent* e)
{
    // A close event can arrive again before the deferred deletion takes place; the flag makes sure
    // the filters are saved only once.
    if (!m_fechado) {
        m_fechado = true;
        ui_common::GravaFiltrosPesquisa(this, QStringLiteral("pnlUnidades"));
    }
    QWidget::closeEvent(e);
}

} // namespace lavrix::finance_reports
