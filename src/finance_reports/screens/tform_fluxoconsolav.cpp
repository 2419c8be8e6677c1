/*
 * Builds the consolidated cash flow window in two variants, standard and budget, chosen by
 * m_gemeo, and runs its search, detail and print actions. A search reads the controls into a
 * filter, calculates rows, summary and budgets, and keeps them as members. aplicaResultado then
 * copies them into the Tprocedure dataset, which feeds the main grid and the table stacked under
 * it. Row i of Tprocedure stands for m_linhas[i], and the double-click relies on that to find its
 * row. Detail queries reuse the filter saved by the search, so later changes in the controls do
 * not affect them.
 */
#include "finance_reports/screens/tform_fluxoconsolav.h"

#include "finance_reports/screens/painelresumoconsol.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/reports/quickrepfluxoconsolav.h"
#include "finance_reports/rules/ajusterelatoriosfinanceiros.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "finance_reports/rules/fluxoconsolav.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "platform/dataset/recordset.h"
#include "platform/report/format.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/perguntadecisao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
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
#include <QRegularExpression>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

// Shared by the summary boxes and the amount columns of the standard grid; the budget grid has its
// own mask in montaGrade.
const char* const kFormatoConsolAv = "##,#####0.00";
// Entry 0 of the history combo. It carries no date, and filtroAtual takes index 0 to mean that no
// history date applies.
const char* const kRateioAtual = "Rateio atual";

// The object name is more than a label: conecta and the constructor find buttons by it, so
// renaming one here without changing the lookup leaves it unconnected. Returning the same pointer
// lets creation and naming share one expression.
template <class W>
W* nomeadoConsolAv(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Created without a parent; the layout that receives the box later gives it one. The mask fixes
// digits and slashes but not the calendar, so leDataConsolAv still has to check the value.
QLineEdit* dataConsolAv(const char* nome)
{
    auto* e = nomeadoConsolAv(new QLineEdit, nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(90);
    return e;
}

// Throws instead of returning an invalid date, which stops a search before anything is calculated.
// An untouched box holds just the slashes and fails here, and so does 31/02/2024, which fits the
// input mask but is not a real day.
QDate leDataConsolAv(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(e->text()).toStdString());
    return d;
}

// Buttons are created in the order of itens, and that position is the value itemConsolAv later
// returns. Reordering the captions therefore changes what the filter means. padrao is the
// zero-based index checked at the start; the buttons exclude one another because they share the
// group box as parent.
QGroupBox* radiosConsolAv(const char* nome, const QString& titulo, const QStringList& itens, int padrao)
{
    auto* g = nomeadoConsolAv(new QGroupBox(titulo), nome);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(0);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
        r->setChecked(i == padrao);
        l->addWidget(r);
    }
    return g;
}

// Returns the checked button's position in creation order, or -1 when none is checked. Callers
// compare with 0 and 1 and let other values fall into their last case.
int itemConsolAv(const QGroupBox* g)
{
    const auto radios = g->findChildren<QRadioButton*>();
    for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked()) return i;
    return -1;
}

QString valorConsolAv(Currency v) { return report::formatValue(QVariant::fromValue(v), QString::fromLatin1(kFormatoConsolAv)).trimmed(); }

QColor corConsolAv(CorOrcamentoConsolAv c)
{
    switch (c) {
    case CorOrcamentoConsolAv::Azul: return Qt::blue;
    case CorOrcamentoConsolAv::Marrom: return QColor(128, 0, 0);
    case CorOrcamentoConsolAv::Verde: return QColor(0, 128, 0);
    // Black leaves the switch for the common return; the painter reads that colour as "no special
    // colour" and uses the normal painting.
    case CorOrcamentoConsolAv::Preto: break;
    }
    return Qt::black;
}

// The standard grid: group rows in blue. The budget grid: the whole row in
// the budget's colour (white while selected).
class PintorFluxoConsolAv : public ui_common::GridCellPainter {
public:
    PintorFluxoConsolAv(ui_common::Grid* grid, bool orcamento) : ui_common::GridCellPainter(grid), m_grid(grid), m_orcamento(orcamento) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Reads another column of the same row by field name, hidden columns included, which is
        // how calc_tipo can decide a colour without being shown. EditRole is asked for instead of
        // the display text. A field the grid lacks gives an empty QVariant.
        const auto valor = [&](const char* campo) {
            const int c = m_grid->columnByField(QString::fromLatin1(campo));
            return c >= 0 ? i.sibling(i.row(), c).data(Qt::EditRole) : QVariant();
        };
        QColor cor = Qt::black;
        // Just the three fields copied here reach the colour rule from the grid; if
        // corOrcamentoConsolAv comes to depend on another field, it must be added to the grid
        // columns and copied here too.
        if (m_orcamento) {
            OrcamentoLinhaConsolAv orc;
            orc.calc_orcamento = Currency::fromVariant(valor("calc_orcamento"));
            orc.calc_tipo = valor("calc_tipo").toString();
            orc.calc_orca_perc_total = valor("calc_orca_perc_total").toDouble();
            cor = corConsolAv(corOrcamentoConsolAv(orc));
        } else if (ehGrupoTipoLan(valor("Codigo").toString())) {
            cor = Qt::blue;
        }
        // Ordinary rows keep the base class painting, so the code below handles coloured rows
        // alone.
        if (cor == QColor(Qt::black)) {
            ui_common::GridCellPainter::paint(p, o, i);
            return;
        }
        QStyleOptionViewItem opt = o;
        initStyleOption(&opt, i);
        // A selected row is drawn white on the highlight colour, since blue, brown or green text
        // would be hard to read there.
        const bool selecionado = opt.state & QStyle::State_Selected;
        ui_common::PintaItem(p, opt, selecionado ? opt.palette.color(QPalette::Highlight) : opt.palette.color(QPalette::Base),
                             selecionado ? QColor(Qt::white) : cor, false);
    }

private:
    ui_common::Grid* m_grid;
    bool m_orcamento;
};

// DBGrid2: the plain grid under the main one, group codes in blue.
class PintorGrade2ConsolAv : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Changes just the text colour after the base class has filled the option. The group test
    // reads column 0, so Codigo must stay the first column in montaGrade.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (ehGrupoTipoLan(i.sibling(i.row(), 0).data().toString())) o->palette.setColor(QPalette::Text, Qt::blue);
    }
};

} // namespace

// The order of construction matters. The dataset needs its fields before montaGrade binds columns
// to them, and conecta looks up buttons by name, so it runs after the panels are built. Saved
// settings, unit selection and grid layout come last, when the controls they change exist.
TForm_FluxoConsolAv::TForm_FluxoConsolAv(GemeoConsolAv gemeo, QWidget* parent) : QWidget(parent), m_gemeo(gemeo)
{
    const bool orc = m_gemeo == GemeoConsolAv::Orcamento;
    setObjectName(orc ? QStringLiteral("Form_FluxoConsolAvOrc") : QStringLiteral("Form_FluxoConsolAv"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa Consolidado"));
    // The window frees itself once closed, so code holding the returned pointer must not use it
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Decides whether the currency panel is shown, whether filtroAtual reads a currency, and which
    // currency text the detail receives.
    m_multiplas = core::datamGer().LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    // Rate history belongs to the standard variant. A system value that is not a number converts
    // to 0 and leaves the feature off.
    m_usaHistRat = !orc && core::datamGer().sistemaTexto(QStringLiteral("UsaHistRat")).toInt() != 0;

    Tprocedure = new db::RecordSet(this);
    Tprocedure->setObjectName(QStringLiteral("Tprocedure"));
    Tprocedure->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 20).setDisplayLabel(QStringLiteral("Código"));
    Tprocedure->addField(QStringLiteral("Desc_ext2"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
    // Labels go through fromUtf8 because some, such as "Orçamento", have accents that fromLatin1
    // would garble; field names are plain ASCII.
    const auto valor = [this](const char* campo, const char* rotulo) {
        Tprocedure->addField(QString::fromLatin1(campo), db::ColumnType::Numeric)
            .setDisplayFormat(QStringLiteral("#,##0.00"))
            .setDisplayLabel(QString::fromUtf8(rotulo));
    };
    valor("Pagar", "Pagos");
    valor("APagar", "A Pagar");
    valor("Totalpg", "Total Pg.");
    valor("Receber", "Recebidos");
    valor("AReceber", "A Receber");
    valor("Tptalrec", "Total Rec.");
    Tprocedure->addField(QStringLiteral("T_Setor"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código Setor"));
    Tprocedure->addField(QStringLiteral("T_Unidade"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código Unidade"));
    Tprocedure->addField(QStringLiteral("Setor_ext"), db::ColumnType::Text, 45).setDisplayLabel(QStringLiteral("Setor Descrição"));
    Tprocedure->addField(QStringLiteral("UNidade_ext"), db::ColumnType::Text, 45).setDisplayLabel(QStringLiteral("Unidade Descrição"));
    // "S" on the leaf rows: the grid's sums add those only, as the boxes do.
    Tprocedure->addField(QStringLiteral("Folha"), db::ColumnType::Text, 1);
    // These seven fields follow Folha in the order in which aplicaResultado appends their values.
    // Records are filled by position, so a field added or moved here needs the same change there.
    if (orc) {
        valor("calc_pagasrecebidas", "Pagos/Recebidos");
        valor("calc_apagarareceber", "A Pagar/A Receber");
        valor("calc_totalgeral", "Total");
        valor("calc_orcamento", "Orçamento");
        // Percentages, not amounts.
        Tprocedure->addField(QStringLiteral("calc_orca_perc"), db::ColumnType::Real).setDisplayFormat(QStringLiteral("#,##0.00"))
            .setDisplayLabel(QStringLiteral("% Orçamento"));
        Tprocedure->addField(QStringLiteral("calc_tipo"), db::ColumnType::Text, 1);
        Tprocedure->addField(QStringLiteral("calc_orca_perc_total"), db::ColumnType::Real);
    }
    Tprocedure->open();

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(montaFiltros());
    montaGrade();
    // DBGrid2 lies under the main grid, covered by it.
    auto* pilha = new QStackedLayout;
    pilha->addWidget(grade);
    pilha->addWidget(DBGrid2);
    pilha->setCurrentWidget(grade);
    raiz->addLayout(pilha, 1);
    raiz->addWidget(montaResumo());
    conecta();

    // Creation: the unit lock and the session's unit, the user's rules; the
    // standard screen also the installation wording, the saved unit
    // controls and the unit list.
    const core::Session& s = core::session();
    // A user without access to all units cannot change the combo; with the session's unit selected
    // further down, the filter stays on that unit.
    DblUnidade->setEnabled(s.allUnits);
    // The pattern matches both BtnLimpaUnidade and BtnLimpaUnidade2. Left enabled, either would
    // reset the combo to its blank entry and undo the lock.
    for (QToolButton* b : findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^BtnLimpaUnidade")))) b->setEnabled(s.allUnits);
    if (!orc) core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
    ui_common::AplicaRegrasTela(this);
    if (!orc) {
        // Loaded before the unit list because the saved check box state decides which units are
        // read. The toggled handler is connected afterwards, so restoring the box does not trigger
        // an extra load.
        ui_common::CarregaFiltrosPesquisa(this);
        PesquisarUnidades(chkMostrarTodasUnidades->isChecked());
        ui::conecta(chkMostrarTodasUnidades, &QCheckBox::toggled, this, [this](bool b) { PesquisarUnidades(b); });
    } else {
        PesquisarUnidades(true);
    }
    if (!s.unit.isEmpty()) {
        // Must follow the filling of the list, as findData searches the loaded codes. A session
        // unit that is not in the list leaves the selection as it was.
        const int i = DblUnidade->findData(s.unit);
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }

    // Showing: the currency panel, the history dates, the grid's layout.
    p_conversao_moeda->setVisible(m_multiplas);
    if (m_multiplas) {
        // The blank entry at index 0 means no conversion; filtroAtual looks up a currency symbol
        // just for indexes above 0.
        DBLookMoeda->addItem(QString(), QString());
        for (const auto& [codigo, texto] : LeMoedas(core::database())) DBLookMoeda->addItem(texto, codigo);
        core::FormataCamposValor(this);
    }
    // The history combo is created by the standard variant alone, hence the pointer test here and
    // in urateioMudou.
    if (cmbHistRat) {
        cmbHistRat->addItem(QString::fromLatin1(kRateioAtual));
        if (m_usaHistRat)
            for (const QDateTime& d : LeDatasHistRat(core::database()))
                cmbHistRat->addItem(d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), d);
        // No toggled signal has set the initial state, so the handler is called directly to bring
        // the sector box and the history controls in line with the check box.
        urateioMudou(Urateio->isChecked());
    }
    if (!orc) ui_common::RestauraLayoutGrid(this, grade);
    ui_common::ConfiguraComponentes(this);
    // Done once the controls exist, because the filter is installed on each one separately.
    // Buttons are left out and keep their own handling of Enter.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            w->installEventFilter(this);
    // No search has run yet, so this leaves the grid without rows and writes the initial summary
    // into the boxes in the usual format.
    aplicaResultado();
}

TForm_FluxoConsolAv::~TForm_FluxoConsolAv() = default;

QWidget* TForm_FluxoConsolAv::montaFiltros()
{
    const bool orc = m_gemeo == GemeoConsolAv::Orcamento;
    auto* p = nomeadoConsolAv(new QWidget(this), "PanelFiltros");
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(4, 4, 4, 0);
    const auto botao = [p](const char* nome, const char* texto) {
        auto* b = nomeadoConsolAv(new QToolButton(p), nome);
        b->setText(QString::fromUtf8(texto));
        return b;
    };

    auto* campos = new QGridLayout;
    campos->setVerticalSpacing(3);
    // Current row of the field grid. The last widget placed in a row advances it with linha++, so
    // an added row must do this exactly once or the following fields overlap.
    int linha = 0;
    MaskEdit3 = dataConsolAv("MaskEdit3");
    MaskEdit4 = dataConsolAv("MaskEdit4");
    const QDate hoje = QDate::currentDate();
    // The default period is the whole current month. On 15/02/2024, for example, the boxes show
    // 01/02/2024 and 29/02/2024, since daysInMonth accounts for leap years.
    MaskEdit3->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    MaskEdit4->setText(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Inicio"), p));
    datas->addWidget(MaskEdit3);
    datas->addWidget(new QLabel(QStringLiteral("Fim"), p));
    datas->addWidget(MaskEdit4);
    datas->addStretch();
    campos->addLayout(datas, linha++, 0, 1, 3);

    Edit1 = nomeadoConsolAv(new QLineEdit(p), "Edit1");
    campos->addWidget(new QLabel(QStringLiteral("Centro"), p), linha, 0);
    campos->addWidget(Edit1, linha, 1);
    campos->addWidget(botao("SpeedButtonSetor", "C"), linha++, 2);

    DblUnidade = nomeadoConsolAv(new QComboBox(p), "DblUnidade");
    DblUnidade->setProperty("lookup", true);
    DblUnidade->setMinimumWidth(180);
    auto* unidade = new QHBoxLayout;
    unidade->addWidget(DblUnidade, 1);
    unidade->addWidget(botao("BtnLimpaUnidade", "X"));
    if (!orc) unidade->addWidget(botao("BtnLimpaUnidade2", "Limpar"));
    campos->addWidget(new QLabel(QStringLiteral("Unidade"), p), linha, 0);
    campos->addLayout(unidade, linha++, 1, 1, 2);
    // The variants differ here: the standard one gets the unit check box and the rate history, the
    // budget one the launch type controls. Shared code must not assume that controls of the other
    // variant exist.
    if (!orc) {
        pnlUnidades = nomeadoConsolAv(new QWidget(p), "pnlUnidades");
        chkMostrarTodasUnidades = nomeadoConsolAv(new QCheckBox(QStringLiteral("Mostrar todas as unidades"), pnlUnidades), "chkMostrarTodasUnidades");
        auto* lu = new QHBoxLayout(pnlUnidades);
        lu->setContentsMargins(0, 0, 0, 0);
        lu->addWidget(chkMostrarTodasUnidades);
        campos->addWidget(pnlUnidades, linha++, 1, 1, 2);
        lblHistRat = nomeadoConsolAv(new QLabel(QStringLiteral("Históricos de Rateios"), p), "lblHistRat");
        cmbHistRat = nomeadoConsolAv(new QComboBox(p), "cmbHistRat");
        campos->addWidget(lblHistRat, linha, 0);
        campos->addWidget(cmbHistRat, linha++, 1, 1, 2);
    } else {
        edtTipoLan = nomeadoConsolAv(new QLineEdit(p), "edtTipoLan");
        auto* tl = new QHBoxLayout;
        tl->addWidget(edtTipoLan, 1);
        tl->addWidget(botao("SpeedButtonTipoLan", "..."));
        tl->addWidget(nomeadoConsolAv(new QLabel(QStringLiteral("Tipo de Lançamento:"), p), "Label62"));
        tl->addWidget(botao("SpeedButton19", "..."));
        campos->addLayout(tl, linha++, 0, 1, 3);
    }
    l->addLayout(campos, 3);

    CustoG = radiosConsolAv("CustoG", orc ? QStringLiteral("Tipo de Custo") : QStringLiteral(" Tipo de Custo "),
                            {QStringLiteral("Fixo"), QStringLiteral("Variavel"), QStringLiteral("Todos")}, 2);
    // Same scheme as the cost group: 0 is inactive, 1 is active, and the rest, the default
    // included, ignores the status.
    Inativo = radiosConsolAv("Inativo", orc ? QStringLiteral("Tipo Lançam.:") : QStringLiteral(" Tipo de Lançamento "),
                             {QStringLiteral("Inativo"), QStringLiteral("Ativo"), QStringLiteral("Ignorar")}, 2);
    // The chosen position goes straight to modoDoItemConsolAv, which makes the order of these four
    // captions part of the calculation's input. The search starts with "Comp Com CPR/DRE", index
    // 2.
    TipoData = radiosConsolAv("TipoData", QStringLiteral("Data"),
                              {QStringLiteral("Competencia/DRE"), QStringLiteral("Pagamento/F.Caixa"), QStringLiteral("Comp Com CPR/DRE"),
                               QStringLiteral("Pagam/Vencim. com CPR")},
                              2);
    auto* tipos = new QVBoxLayout;
    tipos->addWidget(CustoG);
    tipos->addWidget(Inativo);
    tipos->addStretch();
    l->addLayout(tipos);
    l->addWidget(TipoData, 0, Qt::AlignTop);
    l->addWidget(montaOpcoes(p), 2);
    return p;
}

// Called near the end of montaFiltros because it also sets the state of Edit1, which must exist by
// then.
QWidget* TForm_FluxoConsolAv::montaOpcoes(QWidget* p)
{
    const bool orc = m_gemeo == GemeoConsolAv::Orcamento;
    auto* w = nomeadoConsolAv(new QWidget(p), "PanelOpcoes");
    auto* opcoes = new QVBoxLayout(w);
    opcoes->setContentsMargins(0, 0, 0, 0);
    Urateio = nomeadoConsolAv(new QCheckBox(QStringLiteral("Usar Rateio"), w), "Urateio");
    USetor = nomeadoConsolAv(new QCheckBox(QStringLiteral("Usar Setor de Custo"), w), "USetor");
    UUnidade = nomeadoConsolAv(new QCheckBox(QStringLiteral("Usar Unidade"), w), "UUnidade");
    for (QCheckBox* c : {Urateio, USetor, UUnidade}) opcoes->addWidget(c);
    p_conversao_moeda = nomeadoConsolAv(new QWidget(w), "p_conversao_moeda");
    DBLookMoeda = nomeadoConsolAv(new QComboBox(p_conversao_moeda), "DBLookMoeda");
    DBLookMoeda->setProperty("lookup", true);
    DBLookMoeda->setMinimumWidth(140);
    auto* lm = new QHBoxLayout(p_conversao_moeda);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(new QLabel(orc ? QStringLiteral("Converter para moeda : ") : QStringLiteral("Converter para moeda: "), p_conversao_moeda));
    lm->addWidget(DBLookMoeda);
    auto* limpaMoeda = nomeadoConsolAv(new QToolButton(p_conversao_moeda), "SB_LimpaMoeda");
    limpaMoeda->setText(QStringLiteral("X"));
    lm->addWidget(limpaMoeda);
    opcoes->addWidget(p_conversao_moeda);
    if (orc) {
        chkBoxFrenteVerso = nomeadoConsolAv(new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), w), "chkBoxFrenteVerso");
        chkBoxFrenteVerso->setToolTip(QStringLiteral("Se a impressora disponibilizar esta opção, permite que o relatório seja impresso "
                                                     "utilizando a frente e o verso da folha"));
        opcoes->addWidget(chkBoxFrenteVerso);
    }
    BtnProcurar = nomeadoConsolAv(new QPushButton(QStringLiteral("&Procurar"), w), "BtnProcurar");
    Sb_Imprimir = nomeadoConsolAv(new QPushButton(QStringLiteral("Imprimir"), w), "Sb_Imprimir");
    Sb_Imprimir->setToolTip(QStringLiteral("Imprime o fluxo consolidado"));
    auto* busca = new QHBoxLayout;
    busca->addWidget(BtnProcurar);
    busca->addWidget(Sb_Imprimir);
    busca->addStretch();
    opcoes->addLayout(busca);
    opcoes->addStretch();
    // Matches USetor, which starts unchecked; the toggled handler in conecta enables the box
    // together with its button.
    Edit1->setEnabled(false);
    return w;
}

void TForm_FluxoConsolAv::montaGrade()
{
    const bool orc = m_gemeo == GemeoConsolAv::Orcamento;
    grade = nomeadoConsolAv(new ui_common::Grid(this), orc ? "dxDBGrid1" : "cxGridFluxoCaixa");
    // Codigo has to come first, as PintorGrade2ConsolAv recognises group rows by column 0.
    QList<ui_common::ColunaGrid> colunas{{QStringLiteral("Codigo"), QStringLiteral("Código"), 90}};
    // Fields listed here get footer and group sums in the loop below; columns left out show values
    // without a total.
    QStringList somadas;
    if (orc) {
        colunas << ui_common::ColunaGrid{QStringLiteral("Desc_ext2"), QStringLiteral("Descrição"), 300}
                << ui_common::ColunaGrid{QStringLiteral("calc_pagasrecebidas"), QStringLiteral("Pagos/Recebidos"), 120}
                << ui_common::ColunaGrid{QStringLiteral("calc_apagarareceber"), QStringLiteral("A Pagar/A Receber"), 120}
                << ui_common::ColunaGrid{QStringLiteral("calc_totalgeral"), QStringLiteral("Total"), 120}
                << ui_common::ColunaGrid{QStringLiteral("calc_orcamento"), QStringLiteral("Orçamento"), 120}
                << ui_common::ColunaGrid{QStringLiteral("calc_orca_perc"), QStringLiteral("% Orçamento"), 100}
                << ui_common::ColunaGrid{QStringLiteral("calc_tipo"), QStringLiteral("calc_tipo"), 30}
                << ui_common::ColunaGrid{QStringLiteral("calc_orca_perc_total"), QStringLiteral("calc_orca_perc_total"), 30};
        // Of the budget columns, just the overall total is summed; the others are only aligned and
        // masked further down.
        somadas << QStringLiteral("calc_totalgeral");
    } else {
        colunas << ui_common::ColunaGrid{QStringLiteral("Desc_ext2"), QStringLiteral("Descrção"), 280};
        const std::pair<const char*, const char*> v[] = {{"Pagar", "Pagos"},         {"APagar", "A Pagar"}, {"Totalpg", "Total Pg."},
                                                         {"Receber", "Recebidos"},   {"AReceber", "A Receber"},
                                                         {"Tptalrec", "Total Rec."}};
        for (const auto& [campo, rotulo] : v) {
            colunas << ui_common::ColunaGrid{QString::fromLatin1(campo), QString::fromUtf8(rotulo), 105};
            somadas << QString::fromLatin1(campo);
        }
        colunas << ui_common::ColunaGrid{QStringLiteral("Setor_ext"), QStringLiteral("Setor Descrição"), 150}
                << ui_common::ColunaGrid{QStringLiteral("UNidade_ext"), QStringLiteral("Unidade Descrição"), 150};
    }
    // Bound although it is never displayed, because the sums test its value on each row.
    colunas << ui_common::ColunaGrid{QStringLiteral("Folha"), QStringLiteral("Folha"), 20};
    ui_common::bindGrid(grade, Tprocedure, colunas);
    grade->updateColumn(grade->columnByField(QStringLiteral("Folha")), [](ui_common::GridColumn& col) { col.visible = false; });
    for (const QString& campo : somadas)
        grade->updateColumn(grade->columnByField(campo), [orc](ui_common::GridColumn& col) {
            col.alignment = QStringLiteral("D");
            col.footerSum = true;
            col.groupSum = true;
            // Without this condition amounts would be counted twice. If a group row shows 100 for
            // two leaf rows of 60 and 40, the footer adds 60 + 40 = 100; adding the group row too
            // would give 200.
            col.sumWhereField = QStringLiteral("Folha");
            col.sumWhereValue = QStringLiteral("S");
            col.mask = orc ? QStringLiteral("###,###,##0.00") : QString::fromLatin1(kFormatoConsolAv);
        });
    if (orc) {
        for (const char* campo : {"calc_pagasrecebidas", "calc_apagarareceber", "calc_orcamento", "calc_orca_perc"})
            grade->updateColumn(grade->columnByField(QString::fromLatin1(campo)), [](ui_common::GridColumn& col) {
                col.alignment = QStringLiteral("D");
                col.mask = QStringLiteral("###,###,##0.00");
            });
        // Hidden but still bound: the painter reads both by field name to choose the row colour.
        for (const char* campo : {"calc_tipo", "calc_orca_perc_total"})
            grade->updateColumn(grade->columnByField(QString::fromLatin1(campo)), [](ui_common::GridColumn& col) { col.visible = false; });
    }
    grade->setMultiSelect(true);
    grade->setGroupBoxVisible(true);
    grade->setGroupFootersAlways(true);
    grade->setFooterVisible(true);
    grade->view()->setItemDelegate(new PintorFluxoConsolAv(grade, orc));

    DBGrid2 = nomeadoConsolAv(new QTableView(this), "DBGrid2");
    // Both views share one model, so filling Tprocedure updates them together. The model is taken
    // after bindGrid has set up the main grid.
    DBGrid2->setModel(grade->view()->model());
    // The table is the delegate's parent and so deletes it; setItemDelegate does not take
    // ownership.
    DBGrid2->setItemDelegate(new PintorGrade2ConsolAv(DBGrid2));
}

// Copies the panel's box pointers into the form's own members, so aplicaResultado can write the
// totals directly. The boxes belong to the panel, and the pointers are valid as long as it lives.
QWidget* TForm_FluxoConsolAv::montaResumo()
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

void TForm_FluxoConsolAv::conecta()
{
    // A name that is not found is skipped silently, which lets one list serve both variants:
    // BtnLimpaUnidade2 is built by the standard one, SpeedButton19 and SpeedButtonTipoLan by the
    // budget one. A misspelt name would go unnoticed for the same reason.
    const auto clique = [this](const char* nome, auto acao) {
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nome))) ui::conecta(b, &QAbstractButton::clicked, this, acao);
    };
    clique("BtnProcurar", [this] { BtnProcurarClick(); });
    clique("Sb_Imprimir", [this] { imprime(); });
    clique("SpeedButtonSetor", [this] { escolheSetor(); });
    // Index 0 is the blank entry that PesquisarUnidades puts before the units, so this removes the
    // unit from the filter.
    clique("BtnLimpaUnidade", [this] { DblUnidade->setCurrentIndex(0); });
    clique("BtnLimpaUnidade2", [this] { DblUnidade->setCurrentIndex(0); });
    clique("SB_LimpaMoeda", [this] { DBLookMoeda->setCurrentIndex(0); });
    clique("SpeedButton19", [this] { escolheTiposLan(); });
    clique("SpeedButtonTipoLan", [this] {
        ui_common::PedidoSeletor p;
        p.operacao = QStringLiteral("IniciaLan");
        p.atual = edtTipoLan->text();
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) edtTipoLan->setText(*r);
    });
    ui::conecta(Urateio, &QCheckBox::toggled, this, [this](bool b) { urateioMudou(b); });
    // Clears the sector codes on both checking and unchecking, so old codes cannot stay in the
    // filter behind a disabled box. setChecked emits toggled as well, so urateioMudou reaches this
    // handler when it changes the box.
    ui::conecta(USetor, &QCheckBox::toggled, this, [this](bool b) {
        Edit1->clear();
        Edit1->setEnabled(b);
        findChild<QWidget*>(QStringLiteral("SpeedButtonSetor"))->setEnabled(b);
    });
    // The handler above has not run yet, so the button is given the state that fits an unchecked
    // USetor.
    findChild<QWidget*>(QStringLiteral("SpeedButtonSetor"))->setEnabled(false);
    ui::conecta(grade->view(), &QTreeView::doubleClicked, this, [this](const QModelIndex&) { abreDetalheLinha(); });
    ui::conecta(DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex&) { abreDetalheLinha(); });
}

void TForm_FluxoConsolAv::urateioMudou(bool marcado)
{
    // Apportionment always breaks down by sector.
    USetor->setChecked(marcado);
    // The box is locked while apportionment is on, so the user cannot remove the sector breakdown.
    // Turning apportionment off also unchecks it, and with that clears the sector codes.
    USetor->setEnabled(!marcado);
    if (cmbHistRat) {
        // The history choice appears just when apportionment is checked and the installation uses
        // history; filtroAtual applies the same two conditions before it reads a date.
        const bool mostra = marcado && m_usaHistRat;
        cmbHistRat->setVisible(mostra);
        lblHistRat->setVisible(mostra);
    }
}

bool TForm_FluxoConsolAv::eventFilter(QObject* o, QEvent* e)
{
    // A double-click on the sector box acts like its button. The event is consumed, so the line
    // edit does not also select a word.
    if (e->type() == QEvent::MouseButtonDblClick && o == Edit1) {
        ui::executa(this, [&] { escolheSetor(); });
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Both Enter keys move the focus to the next widget, as Tab would, and the key press goes
        // no further than this filter.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TForm_FluxoConsolAv::escolheSetor()
{
    // The chooser can be reached from the button and from a double-click, so the test sits here. A
    // disabled box means that no sector breakdown is in use, and codes must not enter the filter.
    if (!Edit1->isEnabled()) return;
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaSet");
    p.atual = Edit1->text();
    const std::optional<QString> r = ui_common::escolheCodigos(p);
    // Without a result the codes already in the box stay unchanged.
    if (!r) return;
    Edit1->setText(*r);
    Edit1->setFocus();
}

void TForm_FluxoConsolAv::escolheTiposLan()
{
    ui_common::ApresentacaoMultiSelecao a;
    a.chaveNaLinha = true;
    // The dialog works on a copy, so leaving it without confirming keeps the earlier selection.
    QStringList lista = m_tiposEscolhidos;
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_tipolan"), QStringLiteral("codigo"), QStringLiteral("descricao"), {},
                                     lista, a))
        return;
    // Empty codes are dropped before the list is cut, so they do not use up places; the selection
    // then holds 5001 codes at most.
    lista.removeAll(QString());
    m_tiposEscolhidos = lista.mid(0, 5001);
}

void TForm_FluxoConsolAv::PesquisarUnidades(bool todas)
{
    // The unit is remembered by code, because its index can change between the short and the full
    // list. If the new list does not contain that code, the selection falls back to the blank
    // entry at index 0.
    const QString atual = DblUnidade->currentData().toString();
    DblUnidade->clear();
    DblUnidade->addItem(QString(), QString());
    for (const auto& [codigo, texto] : LeUnidadesConsol(core::database(), todas)) DblUnidade->addItem(texto, codigo);
    const int i = DblUnidade->findData(atual);
    DblUnidade->setCurrentIndex(i >= 0 ? i : 0);
}

// Collects the controls into one value and changes nothing in the form. The dates are read first,
// and an invalid one throws before the remaining controls are read or the currency is looked up.
FiltroFluxoConsolAv TForm_FluxoConsolAv::filtroAtual() const
{
    FiltroFluxoConsolAv f;
    f.gemeo = m_gemeo;
    f.inicio = leDataConsolAv(MaskEdit3);
    f.fim = leDataConsolAv(MaskEdit4);
    f.modo = modoDoItemConsolAv(itemConsolAv(TipoData));
    f.rateio = Urateio->isChecked();
    f.usaSetor = USetor->isChecked();
    f.usaUnidade = UUnidade->isChecked();
    f.setor = Edit1->text().trimmed();
    f.unidade = DblUnidade->currentData().toString().trimmed();
    const int custo = itemConsolAv(CustoG);
    // Index 0 gives fixed, 1 variable; 2 and also -1, when nothing is checked, give all costs.
    f.custo = custo == 0 ? TipoCustoConsol::Fixo : custo == 1 ? TipoCustoConsol::Variavel : TipoCustoConsol::Todos;
    const int ativo = itemConsolAv(Inativo);
    f.ativo = ativo == 0 ? AtivoConsol::Inativo : ativo == 1 ? AtivoConsol::Ativo : AtivoConsol::Ignorar;
    // The history date: only the box's dates, while "Usar Rateio" is checked.
    if (cmbHistRat && f.rateio && m_usaHistRat && cmbHistRat->currentIndex() > 0) f.dataHist = cmbHistRat->currentData().toDateTime();
    f.usaRateioUCusteio = core::datamGer().LeParametroLogico(QStringLiteral("UsaRateioUCusteio"));
    f.tiposEscolhidos = m_tiposEscolhidos;
    // The combo stores the currency code, whereas the filter needs the symbol, so it is looked up
    // in the database. With the panel hidden or the blank entry chosen, moeda stays at its
    // default.
    if (m_multiplas && DBLookMoeda->currentIndex() > 0) f.moeda = LeSimboloMoeda(core::database(), DBLookMoeda->currentData().toString());
    f.usuario = core::session().userCode;
    // Kept inside the filter, so a detail opened after midnight still works with the day of the
    // search.
    f.hoje = QDate::currentDate();
    return f;
}

// The filter is read and the flow calculated before any member changes. An invalid date therefore
// leaves the previous rows, filter and summary in place, still matching what is on screen.
void TForm_FluxoConsolAv::BtnProcurarClick()
{
    const FiltroFluxoConsolAv f = filtroAtual();
    db::Database db = core::database();
    ResultadoFluxoConsolAv r = CalculaFluxoConsolAv(db, f);
    m_filtro = f;
    m_moedaEscolhida = m_multiplas ? f.moeda : QString();
    m_linhas = std::move(r.linhas);
    m_resumo = r.resumo;
    // Needs m_linhas already filled, because the budgets are worked out for those rows and matched
    // to them by index. The standard variant stores an empty list, which also clears earlier
    // values.
    m_orcamentos = m_gemeo == GemeoConsolAv::Orcamento ? OrcamentoFluxoConsolAv(db, f, m_linhas) : std::vector<OrcamentoLinhaConsolAv>();
    aplicaResultado();
}

void TForm_FluxoConsolAv::aplicaResultado()
{
    const bool orc = m_gemeo == GemeoConsolAv::Orcamento;
    // Painting is suspended while rows are appended, so the view does not redraw for each one.
    grade->view()->setUpdatesEnabled(false);
    Tprocedure->emptyDataSet();
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const LinhaFluxoConsolAv& l = m_linhas[i];
        // Values are positional and follow the addField calls in the constructor, from Codigo to
        // Folha. Folha is "N" for a group row and "S" for a leaf, which is what the grid sums
        // test.
        QVariantList v{l.Codigo,
                       DescExt2Consol(l.Codigo, l.Descricao),
                       QVariant::fromValue(l.Pagar),
                       QVariant::fromValue(l.APagar),
                       QVariant::fromValue(l.Totalpg()),
                       QVariant::fromValue(l.Receber),
                       QVariant::fromValue(l.AReceber),
                       QVariant::fromValue(l.Tptalrec()),
                       l.T_Setor,
                       l.T_Unidade,
                       l.Setor_ext,
                       l.UNidade_ext,
                       l.grupo() ? QStringLiteral("N") : QStringLiteral("S")};
        if (orc) {
            // A row without a matching budget gets a default one, so each record still supplies
            // the extra fields. With 10 rows and 8 budgets, rows 8 and 9 would use the default.
            const OrcamentoLinhaConsolAv o = i < m_orcamentos.size() ? m_orcamentos[i] : OrcamentoLinhaConsolAv();
            v << QVariant::fromValue(o.calc_pagasrecebidas) << QVariant::fromValue(o.calc_apagarareceber)
              << QVariant::fromValue(o.calc_totalgeral) << QVariant::fromValue(o.calc_orcamento) << o.calc_orca_perc << o.calc_tipo
              << o.calc_orca_perc_total;
        }
        Tprocedure->appendRecord(v);
    }
    // Appending moves through the dataset; this puts the current row back at the top, where a
    // detail request would start.
    Tprocedure->first();
    grade->view()->setUpdatesEnabled(true);
    grade->refreshFooter();
    // The boxes show the summary delivered by the calculation, not sums taken from the grid rows.
    Edit2->setText(valorConsolAv(m_resumo.pagos));
    Edit3->setText(valorConsolAv(m_resumo.recebidos));
    Edit4->setText(valorConsolAv(m_resumo.aPagar));
    Edit5->setText(valorConsolAv(m_resumo.aReceber));
    Edit6->setText(valorConsolAv(m_resumo.pagoAPagar()));
    Edit7->setText(valorConsolAv(m_resumo.recebidoAReceber()));
    Edit8->setText(valorConsolAv(m_resumo.diferenca()));
}

void TForm_FluxoConsolAv::abreDetalheLinha()
{
    if (Tprocedure->isEmpty()) return;
    const int linha = Tprocedure->row();
    // The dataset position is used as an index into m_linhas, so the two must keep the same order
    // and length. The range test stops a position outside the list from being used.
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    const LinhaFluxoConsolAv l = m_linhas[std::size_t(linha)];
    // The date mode of the saved search and the row itself decide whether open or settled records
    // are shown; where both are possible, the user is asked. An answer other than the two buttons
    // ends without opening anything.
    OrigemDetalheConsol origem = origemDetalheConsolAv(m_filtro.modo, l);
    if (origem == OrigemDetalheConsol::Pergunta) {
        const int r = ui_common::PerguntaDecisao(QStringLiteral("&Em Aberto"), QStringLiteral("&Baixadas"), QStringLiteral("Deseja ver as Contas  :"));
        if (r == ui_common::DecisaoPrimeira) origem = OrigemDetalheConsol::ContasAbertas;
        else if (r == ui_common::DecisaoSegunda) origem = OrigemDetalheConsol::Baixas;
        else return;
    }
    const bool abertas = origem == OrigemDetalheConsol::ContasAbertas;
    // The side is taken from the pair of amounts that fits the chosen records: still to pay and to
    // receive for open accounts, paid and received for settled ones. An empty result means the
    // amounts do not decide it, and the user chooses "P" for debits or "R" for credits.
    QString lado = abertas ? ladoDetalheConsol(l.APagar, l.AReceber) : ladoDetalheConsol(l.Pagar, l.Receber);
    if (lado.isEmpty()) {
        const int r = ui_common::PerguntaDecisao(QStringLiteral("&Debitos"), QStringLiteral("&Creditos"), QStringLiteral("Deseja ver as baixas  :"));
        if (r == ui_common::DecisaoPrimeira) lado = QStringLiteral("P");
        else if (r == ui_common::DecisaoSegunda) lado = QStringLiteral("R");
        else return;
    }
    // With several currencies in use, the symbol of the last search is passed, or a single space
    // when none was chosen. Without them the text is fixed to "R$".
    const QString moedaRel = m_multiplas ? (m_moedaEscolhida.isEmpty() ? QStringLiteral(" ") : m_moedaEscolhida) : QStringLiteral("R$");
    db::Database db = core::database();
    const std::vector<BaixaDetalheFluxo> detalhe = abertas ? MostraContasAbertasDetalheAv(db, m_filtro, l, lado, moedaRel)
                                                           : MostraBaixasDetalheAv(db, m_filtro, l, lado, moedaRel);
    // A local object, so the dialog and the records handed to it are gone when this method
    // returns.
    TForm_flux_det dialogo(this);
    dialogo.setBaixas(detalhe);
    dialogo.Inicia(4, l.Codigo);
}

void TForm_FluxoConsolAv::imprime()
{
    // Before a search, or after one that found nothing, there is no report to build.
    if (m_linhas.empty()) return;
    const bool orc = m_gemeo == GemeoConsolAv::Orcamento;
    CabecalhoFluxoConsolAv c;
    c.gemeo = m_gemeo;
    c.inicio = MaskEdit3->text();
    c.fim = MaskEdit4->text();
    c.moeda = m_moedaEscolhida;
    c.porUnidade = m_filtro.usaUnidade;
    // The check box is created by the budget variant alone, so the pointer is tested first and the
    // standard report gets false.
    c.frenteVerso = chkBoxFrenteVerso && chkBoxFrenteVerso->isChecked();
    // Taken from the saved filter, so ticking a breakdown after the search does not change the
    // layout of rows calculated without it. Any one of sector, apportionment or unit selects the
    // grouped report; with none of them the detailed one is used, and that one also receives the
    // budgets.
    const bool agrupado = m_filtro.usaSetor || m_filtro.rateio || m_filtro.usaUnidade;
    const std::unique_ptr<report::BandedReport> r = agrupado ? MontaQuickRep1ConsolAv(m_linhas, m_resumo, c)
                                                             : MontaRepDetFluxoConsolAv(m_linhas, m_orcamentos, m_resumo, c);
    ui_common::ExibeRelatorio(*r, orc ? QString() : QStringLiteral("Fluxo de Caixa Consolidado"));
}

void TForm_FluxoConsolAv::closeEvent(QCloseEvent* e)
{
    // The unit panel's settings are stored for the constructor to reload next time. m_fechado
    // keeps this to one save if several close events arrive, and the budget variant is skipped
    // because it has no such panel.
    if (!m_fechado && m_gemeo == GemeoConsolAv::Padrao) {
        m_fechado = true;
        ui_common::GravaFiltrosPesquisa(this, QStringLiteral("pnlUnidades"));
    }
    QWidget::closeEvent(e);
}

// The budget window opens when two conditions hold together: the menu command is this one and the
// installation has the budget adjustment. All other requests get the standard window. The new
// window belongs to pai but deletes itself when closed.
QWidget* criaTelaFluxoConsolAv(QWidget* pai, const ui_common::ScreenRequest& pedido)
{
    if (pedido.command == QLatin1String("N3FluxodecaixaConsolidadeAvanado1") &&
        TemAjusteRelFin(core::datamGer().instalacao(), DiferencaRelFin::FluxoConsolAvComOrcamento))
        return new TForm_FluxoConsolAvOrc(pai);
    return new TForm_FluxoConsolAv(pai);
}

} // namespace lavrix::finance_reports
