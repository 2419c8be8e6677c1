/*
 * Builds and runs an agreement panel on a folder page: a list of agreements, an edit form, its
 * installments and their buttons. m_acordos holds the agreements read by carrega, m_atual the
 * chosen row and m_acordo the working copy shown in the form. While m_editando is set, an edit
 * goes from the widgets through leFormulario into m_acordo, through recalcula, and back through
 * mostraAcordo. m_mostrando marks the time when code fills the widgets, so that their signals are
 * not taken for user input. The constructor must build the widgets before it connects them, and
 * carrega must supply the folder before the buttons have data to work on.
 */
#include "case_intake/screens/painelacordos.h"

#include "case_intake/rules/acordocobranca.h"
#include "case_intake/screens/emissaoboletoacordo.h"
#include "case_intake/rules/calculoacordo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/cellpainter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

// Literals here carry accents such as "Código", so they are decoded as UTF-8 explicitly.
QString pa(const char* t) { return QString::fromUtf8(t); }

// Pairs a member's name with a pointer to that member. The name is also the key of its widget in
// m_valores, m_inteiros or m_datas, which lets one loop copy fields between form and record.
template <class T> using MembrosAcordo = std::vector<std::pair<QString, T AcordoWendal::*>>;

// The list macro expands to one name and pointer pair per member. A member in this list needs a
// field built by montaPainel under the same spelling, because leFormulario and mostraAcordo
// dereference the looked-up widget without a null test.
const MembrosAcordo<ValorOpcional>& membrosValor()
{
#define LAVRIX_PA_V(c) {QStringLiteral(#c), &AcordoWendal::c},
    static const MembrosAcordo<ValorOpcional> m{LAVRIX_ACORDO_WENDAL_VALORES(LAVRIX_PA_V)};
#undef LAVRIX_PA_V
    return m;
}
// TipoData is the exception among these names: a combo box holds it, so leFormulario skips it and
// mostraAcordo tolerates a missing line edit.
const MembrosAcordo<std::optional<int>>& membrosInteiro()
{
#define LAVRIX_PA_I(c) {QStringLiteral(#c), &AcordoWendal::c},
    static const MembrosAcordo<std::optional<int>> m{LAVRIX_ACORDO_WENDAL_INTEIROS(LAVRIX_PA_I)};
#undef LAVRIX_PA_I
    return m;
}
const MembrosAcordo<QDate>& membrosData()
{
#define LAVRIX_PA_D(c) {QStringLiteral(#c), &AcordoWendal::c},
    static const MembrosAcordo<QDate> m{LAVRIX_ACORDO_WENDAL_DATAS(LAVRIX_PA_D)};
#undef LAVRIX_PA_D
    return m;
}

// An unset amount becomes an empty text, not a zero; leFormulario turns the empty text back into
// an unset value, so the difference survives a trip through the form.
QString textoValorAcordo(const ValorOpcional& v) { return v ? v->toBr(2) : QString(); }
QString textoDataAcordo(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A QDateEdit cannot be empty, so this date stands for "no date": it is the fields' minimum, shown
// as a blank, and leFormulario converts it to an invalid QDate.
const QDate kSemData(1900, 1, 1);

// The recomputation of a field: the operations of a change and of an exit.
struct RegraCampo {
    // Tested when recalcula runs on typed text. If false, the typed value still reaches m_acordo,
    // but nothing is computed or redrawn.
    bool naMudanca;
    // Tested when the field is left. It is false for ValorEntrada, ValorBoletoEntrada and
    // QuantBoletos because recalcula handles their exit in branches of its own before it looks
    // here.
    bool naSaida;
    // Runs before AtualizaTotaisAcordo, so the totals see its result; null means that the totals
    // alone are refreshed.
    void (*antes)(AcordoWendal&);
};

// An amount and its percentage name different functions: PercentualMulta runs CalculaMultaAcordo
// and ValorMulta runs CalculaPercMultaAcordo. Swapping them would change which side is recomputed
// after the user types the other. A field without an entry or a branch in recalcula is read into
// m_acordo and triggers no calculation.
const QHash<QString, RegraCampo>& regrasCampos()
{
    static const QHash<QString, RegraCampo> r{
        {QStringLiteral("ValorDebitoInformado"), {true, true, &CalculaHonorariosAcordo}},
        {QStringLiteral("ValorEntrada"), {true, false, &CalculaHonorariosAcordo}},
        {QStringLiteral("VencimentoEntrada"), {true, true, &CalculaHonorariosAcordo}},
        {QStringLiteral("Juros"), {true, true, nullptr}},
        {QStringLiteral("Desconto"), {true, true, nullptr}},
        {QStringLiteral("CustasProcessuais"), {true, true, nullptr}},
        {QStringLiteral("ValorBoletos"), {true, true, nullptr}},
        {QStringLiteral("ValorBoletoEntrada"), {true, false, nullptr}},
        {QStringLiteral("PercentualMulta"), {true, true, &CalculaMultaAcordo}},
        {QStringLiteral("ValorAcordo"), {true, true, &CalculaMultaAcordo}},
        {QStringLiteral("ValorMulta"), {true, true, &CalculaPercMultaAcordo}},
        {QStringLiteral("Honorarios"), {false, true, &CalculaPercHonorariosAcordo}},
        {QStringLiteral("PercentualHonorarios"), {true, true, &CalculaHonorariosAcordo}},
        {QStringLiteral("QuantBoletos"), {true, false, &CalculaValorBoletosAcordo}},
        {QStringLiteral("ValorUnitarioBoleto"), {true, true, &CalculaValorBoletosAcordo}},
    };
    return r;
}

} // namespace

PainelAcordos::PainelAcordos(folders::ContextoPasta& tela, QWidget* pagina, QObject* parent)
    : QObject(parent), m_tela(tela)
{
    setObjectName(pa("PainelAcordos"));
    auto* v = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    grdAcordos = new QTableWidget(0, 2, pagina);
    grdAcordos->setObjectName(pa("grdAcordos"));
    grdAcordos->setHorizontalHeaderLabels({pa("Código"), pa("Valor Total")});
    grdAcordos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAcordos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAcordos->setMaximumWidth(160);
    grdAcordos->verticalHeader()->setVisible(false);
    topo->addWidget(grdAcordos);
    pnlAcordo = montaPainel(pagina);
    topo->addWidget(pnlAcordo, 1);
    v->addLayout(topo);

    pnlBotoesAcordo = new QWidget(pagina);
    pnlBotoesAcordo->setObjectName(pa("pnlBotoesAcordo"));
    auto* b = new QHBoxLayout(pnlBotoesAcordo);
    b->setContentsMargins(0, 0, 0, 0);
    auto botao = [&](const char* nome, const char* texto) {
        auto* p = new QPushButton(pa(texto), pnlBotoesAcordo);
        p->setObjectName(pa(nome));
        b->addWidget(p);
        return p;
    };
    btnNovoAcordo = botao("btnNovoAcordo", "Novo Acordo");
    btnEditarAcordo = botao("btnEditarAcordo", "Editar Acordo");
    btnExcluirAcordo = botao("btnExcluirAcordo", "Excluir Acordo");
    btnGravarAcordo = botao("btnGravarAcordo", "Gravar Acordo");
    btnCancelarAcordo = botao("btnCancelarAcordo", "Cancelar Acordo");
    btnGerarParcelas = botao("btnGerarParcelas", "Gerar Parcelas");
    btnExcluirParcela = botao("btnExcluirParcela", "Excluir parcela");
    b->addStretch(1);
    btnGerarBoleto = botao("btnGerarBoleto", "Gerar Boleto");
    btnExpandirParcelas = botao("btnExpandirParcelas", "Expandir Parcelas");
    btnExpandirParcelas->setToolTip(pa("Expandir Parcelas"));
    v->addWidget(pnlBotoesAcordo);

    grdParcelas = new QTableWidget(0, 8, pagina);
    grdParcelas->setObjectName(pa("grdParcelas"));
    grdParcelas->setHorizontalHeaderLabels({pa("Nº Doc"), pa("Original"), pa("Pago"), pa("Vencimento"), pa("Progr."),
                                            pa("Data.Pagto"), pa("Tipo Doc"), pa("Tipo")});
    grdParcelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdParcelas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdParcelas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdParcelas->verticalHeader()->setVisible(false);
    grdParcelas->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grdParcelas, 1);
    auto* totais = new QHBoxLayout;
    auto total = [&](const char* nome) {
        auto* l = new QLabel(pagina);
        l->setObjectName(pa(nome));
        totais->addWidget(l);
        return l;
    };
    lblTotalPagar = total("lblTotalPagar");
    lblTotalReceber = total("lblTotalReceber");
    lblSaldo = total("lblSaldo");
    lblRetencoes = total("lblRetencoes");
    v->addLayout(totais);
    // Needs the buttons, the grids and the three field maps complete, since it walks the maps
    // once; a field registered later would get no handlers.
    liga();
    habilitaPainel(false);
    // Together with the enabled state that Qt gives new buttons, this is the starting position
    // that alternaBotoes flips: Novo, Editar and Excluir on, Gravar and Cancelar off.
    btnGravarAcordo->setEnabled(false);
    btnCancelarAcordo->setEnabled(false);
    btnGerarParcelas->setEnabled(true);
    btnExcluirParcela->setEnabled(true);
}

// The member name serves twice: as the key in m_valores, which must match the AcordoWendal member
// exactly, and behind "edt" as the object name that focaCampo searches for, such as "edtJuros".
QLineEdit* PainelAcordos::valor(QWidget* pai, const char* membro, bool somenteLeitura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(pa("edt") + pa(membro));
    e->setReadOnly(somenteLeitura);
    e->setMaximumWidth(95);
    m_valores.insert(pa(membro), e);
    return e;
}

QLineEdit* PainelAcordos::inteiro(QWidget* pai, const char* membro)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(pa("edt") + pa(membro));
    e->setMaximumWidth(50);
    m_inteiros.insert(pa(membro), e);
    return e;
}

// Qt shows the special value text when the date equals the minimum, so setting both to kSemData
// makes an unset date look blank. The text is a space because an empty one would switch the
// feature off.
QDateEdit* PainelAcordos::data(QWidget* pai, const char* membro)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(pa("dt") + pa(membro));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumDate(kSemData);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(kSemData);
    m_datas.insert(pa(membro), d);
    return d;
}

QWidget* PainelAcordos::montaPainel(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(pa("pnlAcordo"));
    // Without this the panel would not paint its own Window colour, and the tint set by
    // habilitaPainel would not show.
    w->setAutoFillBackground(true);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(2, 2, 2, 2);
    g->setVerticalSpacing(2);
    int col = 0;
    // Both helpers take the next free column through the shared counter, so the order of calls is
    // the layout. In row 0 the first label lands in column 0 and its field in column 1; col must
    // be reset before another row starts.
    auto rot = [&](int linha, const char* t) { g->addWidget(new QLabel(pa(t), w), linha, col++); };
    auto campo = [&](int linha, QWidget* c) { g->addWidget(c, linha, col++); };
    // Debt: debt + interest + % fine (fine) - discount = total.
    col = 0;
    rot(0, "Valor do débito"); campo(0, valor(w, "ValorDebitoInformado"));
    rot(0, "+ Juros"); campo(0, valor(w, "Juros"));
    rot(0, "+ % Multa"); campo(0, valor(w, "PercentualMulta"));
    rot(0, "Multa"); campo(0, valor(w, "ValorMulta"));
    rot(0, "- Desconto"); campo(0, valor(w, "Desconto"));
    rot(0, "= Valor Total");
    lblValorTotal1 = new QLabel(w);
    lblValorTotal1->setObjectName(pa("lblValorTotal1"));
    campo(0, lblValorTotal1);
    // Fees, agreement, court costs.
    col = 0;
    rot(1, "% Honorários"); campo(1, valor(w, "PercentualHonorarios"));
    rot(1, "Honorários"); campo(1, valor(w, "Honorarios"));
    rot(1, "Valor do Acordo"); campo(1, valor(w, "ValorAcordo"));
    rot(1, "Dev.Adiantamento"); campo(1, valor(w, "CustasProcessuais"));
    rot(1, "Acordo + Dev.Adianta.");
    lblAcordoMaisCustas = new QLabel(w);
    lblAcordoMaisCustas->setObjectName(pa("lblAcordoMaisCustas"));
    campo(1, lblAcordoMaisCustas);
    // Down payment.
    col = 0;
    rot(2, "Entrada = ("); rot(2, "Valor : "); campo(2, valor(w, "ValorEntrada"));
    rot(2, "Tx.Boleto :"); campo(2, valor(w, "ValorBoletoEntrada"));
    rot(2, "Vencimento : "); campo(2, data(w, "VencimentoEntrada"));
    rot(2, "Quant."); campo(2, inteiro(w, "QuantBoletoEntrada"));
    col = 0;
    // These fields are read-only to the user, yet leFormulario reads them back like the others, so
    // they must show the current values before a form read.
    rot(3, "Débito"); campo(3, valor(w, "DebitoPercEntrada", true));
    rot(3, "Juros"); campo(3, valor(w, "JurosPercEntrada", true));
    rot(3, "Honorários"); campo(3, valor(w, "HonorPercEntrada", true));
    rot(3, "Dev.Adiant."); campo(3, valor(w, "CustasPercEntrada", true));
    rot(3, "Multa"); campo(3, valor(w, "MultaPercEntrada", true));
    rot(3, "Desconto"); campo(3, valor(w, "DescPercEntrada", true));
    rot(3, ")");
    // Slips and the second total.
    col = 0;
    rot(4, "Tx. Boleto"); campo(4, valor(w, "ValorUnitarioBoleto"));
    rot(4, "x Quant."); campo(4, inteiro(w, "QuantBoletos"));
    rot(4, "= Valor Boletos"); campo(4, valor(w, "ValorBoletos"));
    rot(4, "Valor Total");
    lblValorTotal2 = new QLabel(w);
    lblValorTotal2->setObjectName(pa("lblValorTotal2"));
    campo(4, lblValorTotal2);
    campo(4, valor(w, "ValorTotal", true));
    // Installments.
    col = 0;
    rot(5, "Parcelas"); campo(5, inteiro(w, "Parcelas"));
    rot(5, "= Valor da Parcela"); campo(5, valor(w, "Valor"));
    rot(5, "Vencimento 1ª parcela"); campo(5, data(w, "DataParcela1"));
    rot(5, "Competência 1ª parcela"); campo(5, data(w, "DataCompetencia"));
    col = 0;
    rot(6, "Periodicidade das parcelas");
    cbxTipoData = new QComboBox(w);
    cbxTipoData->setObjectName(pa("cbxTipoData"));
    // The position is the stored value: 0 for Dias, 1 for Meses, 2 for Anos. Reordering the
    // entries would change the meaning of TipoData in stored agreements.
    cbxTipoData->addItems({pa("Dias"), pa("Meses"), pa("Anos")});
    campo(6, cbxTipoData);
    rot(6, "Quant. Periodic."); campo(6, inteiro(w, "QuantData"));
    rot(6, "Banco");
    cbxBanco = new QComboBox(w);
    cbxBanco->setObjectName(pa("cbxBanco"));
    campo(6, cbxBanco);
    rot(6, "Texto Fatura");
    edtTexto = new QLineEdit(w);
    edtTexto->setObjectName(pa("edtTexto"));
    // Added directly because it spans five columns, which campo cannot do. Seven cells come before
    // it in row 6, so col is 7 and the field covers columns 7 to 11.
    g->addWidget(edtTexto, 6, col, 1, 5);
    m_valores.value(pa("ValorMulta"))->setReadOnly(false);
    return w;
}

// textEdited reports user typing and not setText, whereas editingFinished can also arrive from
// focus changes, hence its m_mostrando test. The lambdas capture the name and the widget by value
// because both are loop locals that are gone when the signal fires.
void PainelAcordos::liga()
{
    for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it) {
        const QString membro = it.key();
        QLineEdit* e = it.value();
        ui::conecta(e, &QLineEdit::textEdited, this, [this, membro, e] { recalcula(membro, false, e); });
        ui::conecta(e, &QLineEdit::editingFinished, this, [this, membro, e] {
            if (!m_mostrando) recalcula(membro, true, e);
        });
    }
    for (auto it = m_inteiros.cbegin(); it != m_inteiros.cend(); ++it) {
        const QString membro = it.key();
        QLineEdit* e = it.value();
        ui::conecta(e, &QLineEdit::textEdited, this, [this, membro, e] { recalcula(membro, false, e); });
        ui::conecta(e, &QLineEdit::editingFinished, this, [this, membro, e] {
            if (!m_mostrando) recalcula(membro, true, e);
        });
    }
    for (auto it = m_datas.cbegin(); it != m_datas.cend(); ++it) {
        const QString membro = it.key();
        QDateEdit* d = it.value();
        // Date fields report on exit alone, so recalcula sees them with saida true and redraws the
        // whole form.
        ui::conecta(d, &QDateEdit::editingFinished, this, [this, membro, d] {
            if (!m_mostrando) recalcula(membro, true, d);
        });
    }
    // Ignoring the selection during an edit keeps escolheAcordo from overwriting m_acordo, and
    // keeps m_atual on the row that Cancelar goes back to.
    ui::conecta(grdAcordos, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) {
        if (!m_mostrando && !m_editando) escolheAcordo(linha);
    });
    ui::conecta(btnNovoAcordo, &QPushButton::clicked, this, [this] { btnNovoAcordoClick(); });
    ui::conecta(btnEditarAcordo, &QPushButton::clicked, this, [this] { btnEditarAcordoClick(); });
    ui::conecta(btnExcluirAcordo, &QPushButton::clicked, this, [this] { btnExcluirAcordoClick(); });
    ui::conecta(btnGravarAcordo, &QPushButton::clicked, this, [this] { btnGravarAcordoClick(); });
    ui::conecta(btnCancelarAcordo, &QPushButton::clicked, this, [this] { btnCancelarAcordoClick(); });
    ui::conecta(btnGerarParcelas, &QPushButton::clicked, this, [this] { btnGerarParcelasClick(); });
    ui::conecta(btnExcluirParcela, &QPushButton::clicked, this, [this] { btnExcluirParcelaClick(); });
    ui::conecta(btnExpandirParcelas, &QPushButton::clicked, this, [this] { btnExpandirParcelasClick(); });
    ui::conecta(btnGerarBoleto, &QPushButton::clicked, this, [this] { btnGerarBoletoClick(); });
}

// A null aluno means a folder without a student. Handlers here call this with m_pasta and the
// address of m_aluno, so the arguments can be the members themselves: copy from them before
// resetting anything.
void PainelAcordos::carrega(const PastaCobranca& pasta, const AlunoWendal* aluno)
{
    db::Database db = m_tela.pastas().database();
    m_pasta = pasta;
    m_temAluno = aluno != nullptr;
    m_aluno = aluno ? *aluno : AlunoWendal();
    m_editando = false;
    habilitaPainel(false);
    {
        // Remembers the bank by its code, since positions may shift when the list is read again.
        // findData gives -1 for a code that is gone, and max turns that into 0, the blank first
        // entry.
        const QString atual = cbxBanco->currentData().toString();
        QSignalBlocker bloqueio(cbxBanco);
        cbxBanco->clear();
        cbxBanco->addItem(QString(), QString());
        for (const auto& [codigo, nome] : LeBancosCobranca(db)) cbxBanco->addItem(nome, codigo);
        cbxBanco->setCurrentIndex(std::max(0, cbxBanco->findData(atual)));
    }
    // Must be read before m_acordos is replaced. If the chosen agreement was 30 in a list of 10,
    // 20, 30 and the new list is 20, 30, m_atual becomes 1; if 30 is gone, the first row is
    // chosen, or -1 for an empty list.
    const qint64 antes = m_atual >= 0 && m_atual < int(m_acordos.size()) ? m_acordos[std::size_t(m_atual)].codAcordo : 0;
    m_acordos = LeAcordosPasta(db, pasta.codigoComp);
    m_atual = m_acordos.empty() ? -1 : 0;
    for (int i = 0; i < int(m_acordos.size()); ++i)
        if (m_acordos[std::size_t(i)].codAcordo == antes) m_atual = i;
    mostraLista();
    // Called directly because mostraLista suppresses the grid's selection signal, and an empty
    // list has no cell to select.
    escolheAcordo(m_atual);
}

void PainelAcordos::mostraLista()
{
    // Setting the current cell below emits currentCellChanged; the flag stops that from loading
    // the agreement before carrega does so itself.
    m_mostrando = true;
    grdAcordos->setRowCount(int(m_acordos.size()));
    for (int i = 0; i < int(m_acordos.size()); ++i) {
        grdAcordos->setItem(i, 0, new QTableWidgetItem(QString::number(m_acordos[std::size_t(i)].codAcordo)));
        grdAcordos->setItem(i, 1, new QTableWidgetItem(textoValorAcordo(m_acordos[std::size_t(i)].ValorTotal)));
    }
    if (m_atual >= 0) grdAcordos->setCurrentCell(m_atual, 0);
    m_mostrando = false;
}

// Takes a fresh copy from m_acordos, so unsaved changes in m_acordo are dropped. A row outside the
// list, such as -1, gives a default agreement, and a zero codAcordo yields no installments without
// a query.
void PainelAcordos::escolheAcordo(int linha)
{
    m_atual = linha;
    m_acordo = linha >= 0 && linha < int(m_acordos.size()) ? m_acordos[std::size_t(linha)] : AcordoWendal();
    mostraAcordo();
    db::Database db = m_tela.pastas().database();
    m_parcelas = m_acordo.codAcordo ? LeParcelasAcordo(db, m_acordo.codAcordo) : std::vector<ParcelaAcordo>();
    mostraParcelas();
}

// Overwrites the listed members of m_acordo with what the widgets show, so the form must reflect
// m_acordo beforehand. Members without a widget, such as codAcordo, keep their values.
void PainelAcordos::leFormulario()
{
    for (const auto& [nome, membro] : membrosValor()) {
        const QString t = m_valores.value(nome)->text().trimmed();
        m_acordo.*membro = t.isEmpty() ? ValorOpcional() : Currency::parseBr(t);
    }
    for (const auto& [nome, membro] : membrosInteiro()) {
        if (nome == QStringLiteral("TipoData")) continue;
        bool ok = false;
        const int n = m_inteiros.value(nome)->text().trimmed().toInt(&ok);
        // Text that is not a whole number counts as unset: "12" gives 12, while a blank or "x"
        // gives no value instead of 0.
        m_acordo.*membro = ok ? std::optional<int>(n) : std::nullopt;
    }
    m_acordo.TipoData = cbxTipoData->currentIndex();
    for (const auto& [nome, membro] : membrosData()) {
        const QDate d = m_datas.value(nome)->date();
        m_acordo.*membro = d == kSemData ? QDate() : d;
    }
    m_acordo.fornecedor = cbxBanco->currentData().toString();
    m_acordo.Texto = edtTexto->text();
}

// exceto is the field being typed in: rewriting it would reformat the text and move the cursor
// under the user. Null redraws the whole form.
void PainelAcordos::mostraAcordo(const QWidget* exceto)
{
    m_mostrando = true;
    for (const auto& [nome, membro] : membrosValor())
        if (m_valores.value(nome) != exceto) m_valores.value(nome)->setText(textoValorAcordo(m_acordo.*membro));
    for (const auto& [nome, membro] : membrosInteiro()) {
        QLineEdit* e = m_inteiros.value(nome);
        if (e && e != exceto) e->setText((m_acordo.*membro) ? QString::number(*(m_acordo.*membro)) : QString());
    }
    // An unset TipoData shows as 1, Meses, and a stored number outside 0 to 2 is pulled to the
    // nearest entry. A later leFormulario stores the index shown here.
    cbxTipoData->setCurrentIndex(std::clamp(m_acordo.TipoData.value_or(1), 0, 2));
    for (const auto& [nome, membro] : membrosData())
        if (m_datas.value(nome) != exceto)
            m_datas.value(nome)->setDate((m_acordo.*membro).isValid() ? m_acordo.*membro : kSemData);
    // A bank code that is not in the list selects the blank first entry.
    cbxBanco->setCurrentIndex(std::max(0, cbxBanco->findData(m_acordo.fornecedor)));
    edtTexto->setText(m_acordo.Texto);
    lblValorTotal1->setText(textoValorAcordo(PrimeiroTotalAcordo(m_acordo)));
    lblValorTotal2->setText(SegundoTotalAcordo(m_acordo).toBr(2));
    lblAcordoMaisCustas->setText(AcordoMaisCustas(m_acordo).toBr(2));
    m_mostrando = false;
}

// Fills the grid in the order of m_parcelas, which btnExcluirParcelaClick and btnGerarBoletoClick
// rely on when they use the grid row as an index. Sorting the grid by itself would break that
// link.
void PainelAcordos::mostraParcelas()
{
    grdParcelas->setRowCount(int(m_parcelas.size()));
    Currency pagar, receber, retencoes;
    const int foco = grdParcelas->currentRow();
    for (int i = 0; i < int(m_parcelas.size()); ++i) {
        const ParcelaAcordo& p = m_parcelas[std::size_t(i)];
        const QStringList celulas{p.numdoc,         p.valor.toBr(2),        p.valorPago.toBr(2), textoDataAcordo(p.vencimento),
                                  textoDataAcordo(p.programada), textoDataAcordo(p.dataBaixa), p.tipodoc,           p.tipo};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            if (const auto cores = ui_common::PintaCelulaGrid(ui_common::DataSetState::Browse, i, i == foco, false)) {
                item->setBackground(cores->brush);
                item->setForeground(cores->font);
            }
            grdParcelas->setItem(i, c, item);
        }
        (p.tipo == QStringLiteral("P") ? pagar : receber) += p.valor;
        retencoes += p.retencoes;
    }
    lblTotalPagar->setText(pa("Total á Pagar : ") + pagar.toBr(2));
    lblTotalReceber->setText(pa("Total á Receber : ") + receber.toBr(2));
    lblSaldo->setText(pa("Saldo : ") + (receber - pagar).toBr(2));
    lblRetencoes->setText(pa("Retenções     :") + retencoes.toBr(2));
}

// saida tells leaving a field from typing in it. The branches with their own rules come first, and
// the remaining fields go through regrasCampos. Outside an edit nothing is read or computed, so a
// stored agreement stays as loaded.
void PainelAcordos::recalcula(const QString& membro, bool saida, const QWidget* origem)
{
    if (m_mostrando || !m_editando) return;
    leFormulario();
    if (membro == QStringLiteral("Parcelas")) {
        CalculaValorParcelaAcordo(m_acordo);
    } else if (membro == QStringLiteral("QuantBoletos") && saida) {
        // A true result means that the slip count dictates the installment count, so Parcelas is
        // locked and its tooltip says why; a false one unlocks it. Done on exit, so half-typed
        // numbers do not toggle the lock: typing 12 passes through 1.
        const bool fixa = AplicaQuantidadeBoletos(m_acordo);
        m_inteiros.value(pa("Parcelas"))->setEnabled(!fixa);
        m_inteiros.value(pa("Parcelas"))
            ->setToolTip(fixa ? pa("Parcela desabilitada ! seguindo regra dos boletos.") : QString());
    } else if (membro == QStringLiteral("ValorBoletoEntrada") && saida) {
        AplicaTaxaBoletoEntrada(m_acordo);
    } else if (membro == QStringLiteral("ValorEntrada") && saida) {
        // The question appears for a valid date that is not a business day. An answer other than
        // Yes clears the date, and the redraw at the end shows it blank.
        if (m_acordo.VencimentoEntrada.isValid() && !core::DiaUtil(m_acordo.VencimentoEntrada) &&
            ui::prompts().ask(ui::PromptKind::Warning, pa("** Data de Vencimento **"),
                              pa("Data de vencimento não é um dia útil, deseja continuar ?"), ui::Buttons::YesNo,
                              ui::Answer::No) != ui::Answer::Yes) {
            m_acordo.VencimentoEntrada = QDate();
            m_valores.value(pa("ValorEntrada"))->setFocus();
        }
    } else if (membro == QStringLiteral("DataParcela1")) {
        m_acordo.DataCompetencia = m_acordo.DataParcela1;
    } else {
        const auto it = regrasCampos().constFind(membro);
        // Returning here skips the redraw too, so a field without a rule for this event keeps the
        // text as typed.
        if (it == regrasCampos().cend() || !(saida ? it->naSaida : it->naMudanca)) return;
        if (it->antes) it->antes(m_acordo);
        AtualizaTotaisAcordo(m_acordo);
    }
    // While typing, the source field is left alone; on exit it is redrawn as well, which puts its
    // value in the display format.
    mostraAcordo(saida ? nullptr : origem);
}

// Recomputes fees and totals for an edit in progress. The form is read first, since the closing
// redraw would otherwise replace text not yet taken into m_acordo.
void PainelAcordos::entrando()
{
    if (!m_editando) return;
    leFormulario();
    CalculaHonorariosAcordo(m_acordo);
    AtualizaTotaisAcordo(m_acordo);
    mostraAcordo();
}

// The search covers nested children and skips labels, which would look greyed out. Opening the
// panel also enables Parcelas, so a lock on that field has to be applied after this call.
void PainelAcordos::habilitaPainel(bool on)
{
    for (QWidget* w : pnlAcordo->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w)) continue;
        w->setEnabled(on);
    }
    QPalette p = pnlAcordo->palette();
    // The open panel gets a light tint; the closed one takes its parent's colour and blends into
    // the page.
    p.setColor(QPalette::Window, on ? QColor(255, 251, 230) : pnlAcordo->parentWidget()->palette().color(QPalette::Window));
    pnlAcordo->setPalette(p);
}

// Flips the states instead of setting them, so it must run once on entering an edit and once on
// leaving it; a second call in a row would undo the first.
void PainelAcordos::alternaBotoes()
{
    for (QPushButton* b : {btnNovoAcordo, btnEditarAcordo, btnExcluirAcordo, btnGravarAcordo, btnCancelarAcordo})
        b->setEnabled(!b->isEnabled());
    // Reads Gravar after the flip, so generating and deleting installments are blocked while
    // Gravar is available.
    btnGerarParcelas->setEnabled(!btnGravarAcordo->isEnabled());
    btnExcluirParcela->setEnabled(!btnGravarAcordo->isEnabled());
}

void PainelAcordos::focaCampo(const QString& objeto)
{
    if (QWidget* w = pnlAcordo->findChild<QWidget*>(objeto)) w->setFocus();
}

// The new agreement lives in m_acordo alone until it is saved. m_acordos and m_atual stay
// untouched, which lets Cancelar bring back the earlier choice.
void PainelAcordos::btnNovoAcordoClick()
{
    db::Database db = m_tela.pastas().database();
    m_acordo = NovoAcordo(db, m_pasta, m_temAluno ? &m_aluno : nullptr);
    m_editando = true;
    habilitaPainel(true);
    mostraAcordo();
    m_parcelas.clear();
    mostraParcelas();
    alternaBotoes();
    focaCampo(pa("edtValorDebitoInformado"));
}

void PainelAcordos::btnEditarAcordoClick()
{
    if (m_acordos.empty() || m_acordo.codAcordo == 0) return;
    m_editando = true;
    habilitaPainel(true);
    // Rebuilds the lock from the stored counts: 6 slips with 6 installments lock Parcelas, while 6
    // with 10, or an unset slip count, leave it open. It follows habilitaPainel, which would
    // otherwise undo it.
    const bool fixa = m_acordo.QuantBoletos && m_acordo.QuantBoletos == m_acordo.Parcelas;
    m_inteiros.value(pa("Parcelas"))->setEnabled(!fixa);
    m_inteiros.value(pa("Parcelas"))->setToolTip(fixa ? pa("Parcela desabilitada ! seguindo regra dos boletos.") : QString());
    alternaBotoes();
    focaCampo(pa("edtJuros"));
}

void PainelAcordos::btnExcluirAcordoClick()
{
    if (m_acordo.codAcordo == 0) return;
    if (!ui::confirm(pa("Deseja realmente excluir o acordo ?"))) return;
    db::Database db = m_tela.pastas().database();
    // A single installment that has moved on blocks the whole deletion, before the transaction is
    // opened.
    if (ContaParcelasAcordoMovimentadas(db, m_acordo.codAcordo) > 0) {
        ui::warning(pa("O acordo possui parcelas que não estão com o status \"Aguardando Departamento\" e não pode "
                       "ser excluído."));
        return;
    }
    {
        // The installments go with the agreement, and their commissions with them.
        db::Transaction t(db);
        // The commissions are found through the installments, so this loop has to run before
        // ApagaAcordo removes them.
        for (const ParcelaAcordo& p : LeParcelasAcordo(db, m_acordo.codAcordo))
            core::AlteraComissao(core::alteracaocomissao::Apaga, p.cprIdent, 1, p.tipolan, p.tipo);
        ApagaAcordo(db, m_acordo.codAcordo);
        t.commit();
    }
    // When the owner has set a reload callback, it takes over the refresh; otherwise the panel
    // reloads itself with the data it holds.
    if (recarregaAluno) recarregaAluno();
    else carrega(m_pasta, m_temAluno ? &m_aluno : nullptr);
}

void PainelAcordos::btnGravarAcordoClick()
{
    // Takes the form's current text, so the check and the write see what is on screen even if the
    // last field's exit rule has not run.
    leFormulario();
    db::Database db = m_tela.pastas().database();
    const std::optional<RecusaAcordo> recusa =
        VerificaGravacaoAcordo(db, m_acordo, m_pasta.prconta, m_tela.pastas().isEditing());
    // A refusal leaves m_editando and the buttons as they are, so the user can correct the field
    // and save again.
    if (recusa) {
        ui::warning(recusa->mensagem);
        // Maps a refused field to its widget's object name. A field missing here gives a null
        // pointer and no focus change, so the message stands alone.
        static const QHash<CampoAcordo, const char*> focos{
            {CampoAcordo::Parcelas, "edtParcelas"},           {CampoAcordo::Valor, "edtValor"},
            {CampoAcordo::DataParcela1, "dtDataParcela1"},   {CampoAcordo::DataCompetencia, "dtDataCompetencia"},
            {CampoAcordo::QuantData, "edtQuantData"},         {CampoAcordo::Banco, "cbxBanco"}};
        // That field is not on this panel, so the folder screen is asked to show another tab.
        if (recusa->campo == CampoAcordo::ContaIdentificadora) m_tela.mostraAbaPrincipal(pa("Complemento"));
        else if (const char* f = focos.value(recusa->campo)) focaCampo(pa(f));
        return;
    }
    m_acordo.codigo_comp = m_pasta.codigoComp;
    habilitaPainel(false);
    try {
        GravaAcordo(db, m_acordo);
    } catch (const db::DbError& e) {
        // The failed write ends the save, but m_editando is still set and m_acordo keeps its
        // values; reopening the panel lets the user retry.
        habilitaPainel(true);
        ui::error(QString::fromUtf8(e.what()));
        return;
    }
    m_editando = false;
    alternaBotoes();
    carrega(m_pasta, m_temAluno ? &m_aluno : nullptr);
    for (int i = 0; i < int(m_acordos.size()); ++i)
        if (m_acordos[std::size_t(i)].codAcordo == m_acordo.codAcordo) {
            m_mostrando = true;
            grdAcordos->setCurrentCell(i, 0);
            m_mostrando = false;
            escolheAcordo(i);
        }
}

void PainelAcordos::btnCancelarAcordoClick()
{
    m_editando = false;
    habilitaPainel(false);
    alternaBotoes();
    // Copies the row again from m_acordos and reads its installments, which discards the edit.
    // After a cancelled new agreement in an empty folder, m_atual is -1 and the form goes blank.
    escolheAcordo(m_atual);
}

void PainelAcordos::btnGerarParcelasClick()
{
    if (ui::prompts().ask(ui::PromptKind::Confirmation, pa("Acordo"), pa("Deseja realmente gerar as parcelas do acordo ?"),
                          ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
        return;
    db::Database db = m_tela.pastas().database();
    // The code is tested first, so an agreement without one skips the count. Existing installments
    // need a second consent, with No as the default, because going on may duplicate them.
    if (m_acordo.codAcordo && ContaParcelasAcordo(db, m_acordo.codAcordo) > 0 &&
        ui::prompts().ask(ui::PromptKind::Warning, pa("** ATENÇÃO **"),
                          pa("Já existe(m) CPRs para este acordo, deseja realmente continuar ? \rIsto pode causa "
                             "duplicidade no seu financeiro \""),
                          ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    btnGerarParcelas->setEnabled(false);
    ui::MostraMensagem(pa("AGUARDE, GERANDO PARCELAS DO ACORDO..."), 99);
    // The destructor enables the button and closes the wait message on each way out below, whether
    // by refusal, success or exception. An early return added later needs no cleanup of its own.
    struct Fecha {
        QPushButton* b;
        ~Fecha()
        {
            b->setEnabled(true);
            ui::FechaMensagem(QStringLiteral("Fechando."));
        }
    } fecha{btnGerarParcelas};
    ui::Aguarda(2000);
    PedidoParcelas pedido;
    pedido.pasta = m_pasta;
    // The student's contract takes precedence; the folder's is used when no student is loaded.
    pedido.contratoAluno = m_temAluno ? m_aluno.Contrato : m_pasta.contrato;
    pedido.usuario = core::session().userCode;
    // Lets the generation ask the user in the middle of its work without knowing about the dialog
    // itself.
    pedido.confirmaRepetida = [](const QString& pergunta) { return ui::confirm(pergunta); };
    const ResultadoParcelas r = GeraParcelasAcordo(db, m_acordo, pedido);
    // A refusal ends here with the grid unchanged, while a notice is shown and the new
    // installments are still read.
    if (!r.recusa.isEmpty()) {
        ui::warning(r.recusa);
        return;
    }
    if (!r.aviso.isEmpty()) ui::warning(r.aviso);
    m_parcelas = LeParcelasAcordo(db, m_acordo.codAcordo);
    mostraParcelas();
}

void PainelAcordos::btnExcluirParcelaClick()
{
    const int linha = grdParcelas->currentRow();
    // currentRow is -1 when nothing is selected, so this test must precede the indexing of
    // m_parcelas.
    if (m_parcelas.empty() || linha < 0) {
        ui::information(pa("Nenhuma parcela para excluir."));
        return;
    }
    if (!ui::confirm(pa("Deseja excluir a parcela selecionada?"))) return;
    const ParcelaAcordo p = m_parcelas[std::size_t(linha)];
    // Status 0 is the one that may be deleted; another value is refused before the database is
    // touched.
    if (p.status != 0) {
        ui::information(pa("A parcela não está com o status \"Aguardando Departamento\" e não será excluída."));
        return;
    }
    db::Database db = m_tela.pastas().database();
    {
        db::Transaction t(db);
        // Commission and installment are removed before the one commit, so an exception in either
        // step leaves the commit unreached.
        core::AlteraComissao(core::alteracaocomissao::Apaga, p.cprIdent, 1, p.tipolan, p.tipo);
        ApagaParcelaAguardando(db, p.cprIdent);
        t.commit();
    }
    m_parcelas = LeParcelasAcordo(db, m_acordo.codAcordo);
    mostraParcelas();
}

void PainelAcordos::btnExpandirParcelasClick()
{
    // The maximum height doubles as the state: 1 means collapsed. A new panel has Qt's large
    // default, so the first click collapses it, and the next finds 1 and restores 170.
    const bool recolhido = pnlAcordo->maximumHeight() < 2;
    pnlAcordo->setMaximumHeight(recolhido ? 170 : 1);
    pnlBotoesAcordo->setMaximumHeight(recolhido ? 48 : 1);
    if (recolhido) {
        pnlAcordo->setMinimumHeight(0);
    }
}

void PainelAcordos::btnGerarBoletoClick()
{
    db::Database db = m_tela.pastas().database();
    PedidoBoletoAcordo pedido;
    pedido.pasta = m_pasta;
    pedido.aluno = m_aluno;
    pedido.codAcordo = m_acordo.codAcordo;
    // The installments and the selected row travel together: selecionada indexes this copy, and it
    // is -1 when no row is current.
    pedido.parcelas = m_parcelas;
    pedido.selecionada = grdParcelas->currentRow();
    const ResultadoBoletoAcordo r = GeraBoletoAcordo(db, pedido, pnlAcordo->window());
    // The other results leave the grid as it was. After an issue the owner reloads first, and the
    // installments are then read for whichever agreement m_acordo holds at that point.
    if (r == ResultadoBoletoAcordo::Emitido) {
        if (recarregaAluno) recarregaAluno();
        m_parcelas = LeParcelasAcordo(db, m_acordo.codAcordo);
        mostraParcelas();
    }
}

} // namespace lavrix::case_intake
