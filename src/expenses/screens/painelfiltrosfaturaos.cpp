/*
 * Lays out the billing filters as a form, fills its combo boxes from the session database and
 * turns what is typed and chosen into a FiltroFaturaOS. The constructor only builds and connects
 * the widgets; carregaListas and AbreCorresp run the queries afterwards, so until then the code
 * lists have nothing to offer. Codes travel as combo item data, and filtro() reads them back from
 * there. A change of correspondent or discount leaves as a signal, while the two correspondent
 * options refill their list right here.
 */
#include "expenses/screens/painelfiltrosfaturaos.h"

#include "core/session.h"
#include "expenses/data/listagemdebites.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The codigo ends up as the combo's item data, which findData and currentData work with; the field
// order matters to the {code, name} initialisers below.
struct ItemCodigoOS {
    QString codigo, descricao;
};

std::vector<ItemCodigoOS> itensListaOS(const QList<ItemListaDebites>& l)
{
    std::vector<ItemCodigoOS> r;
    for (const ItemListaDebites& i : l) r.push_back({i.codigo, i.nome});
    return r;
}

// Text that is no calendar date gives an invalid QDate instead of an error: 05/03/2024 reads as 5
// March, 31/02/2024 is invalid, and so is an untouched masked field, whose text is just the two
// slashes.
QDate dataDigitadaOS(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy")); }

} // namespace

PainelFiltrosFaturaOS::PainelFiltrosFaturaOS(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("PainelFiltrosFaturaOS"));
    // monta must come first, because liga connects the widgets it creates. The boxes are ticked
    // before their handlers exist, so building the panel does not set off AbreCorresp and its
    // query.
    monta();
    liga();
}

void PainelFiltrosFaturaOS::monta()
{
    // Each 9 takes a digit and the underscore marks a blank. text() drops the blanks but keeps the
    // slashes, so isEmpty() is no test for a blank date field.
    const QString mascara = s("99/99/9999;_");
    cbCorrespondente = ui_common::listaFiltro(this, "cbCorrespondente", 260);
    ckApenasCorrespondentes = ui_common::opcaoFiltro(this, "ckApenasCorrespondentes", s("Mostrar apenas correspondentes"));
    ckApenasCorrespondentes->setChecked(true);
    ckSomenteComValores = ui_common::opcaoFiltro(this, "ckSomenteComValores", s("Somente Com valores a faturar"));
    ckSomenteComValores->setChecked(true);
    ckUsarDatas = ui_common::opcaoFiltro(this, "ckUsarDatas", s("Usar Datas"));
    ckUsarDatas->setChecked(true);
    edInicio = ui_common::campoFiltro(this, "edInicio", mascara);
    edFim = ui_common::campoFiltro(this, "edFim", mascara);
    edPasta = ui_common::campoFiltro(this, "edPasta");
    btPasta = ui_common::botaoFiltro(this, "btPasta", s("..."), s("Pesquisar Pasta"));
    edSetor = ui_common::campoFiltro(this, "edSetor");
    btSetor = ui_common::botaoFiltro(this, "btSetor", s("..."), s("Pesquisar Setor de Custo"));
    cbListarPor = ui_common::listaFiltro(this, "cbListarPor", 150);
    // filtro() turns the position of the chosen entry into OrdemListaOS, so the order here has to
    // keep step with that enum.
    cbListarPor->addItems({s("Numero"), s("Data Inserção"), s("Data Cumprimento"), s("Pasta")});
    cbUnidade = ui_common::listaFiltro(this, "cbUnidade", 180);
    btLimpaUnidade = ui_common::botaoFiltro(this, "btLimpaUnidade", s("X"), s("Limpar a unidade"));
    cbConta = ui_common::listaFiltro(this, "cbConta", 180);
    btLimpaConta = ui_common::botaoFiltro(this, "btLimpaConta", s("X"), s("Limpar a conta"));
    cbProvidencia = ui_common::listaFiltro(this, "cbProvidencia", 180);
    btLimpaProvidencia = ui_common::botaoFiltro(this, "btLimpaProvidencia", s("X"), s("Limpar a providência"));
    edVencimento = ui_common::campoFiltro(this, "edVencimento", mascara);
    edCompetencia = ui_common::campoFiltro(this, "edCompetencia", mascara);
    edCompetencia->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    edDesconto = ui_common::campoFiltro(this, "edDesconto");
    edTotalBruto = ui_common::campoFiltro(this, "edTotalBruto");
    // The user cannot type in the totals, and the panel itself gives them only this starting text.
    edTotalBruto->setReadOnly(true);
    edTotalBruto->setText(s("0,00"));
    edValorLiquido = ui_common::campoFiltro(this, "edValorLiquido");
    edValorLiquido->setReadOnly(true);
    edValorLiquido->setText(s("0,00"));
    ckRetencao = ui_common::opcaoFiltro(this, "ckRetencao", s("Aplicar retenção de impostos"));
    ckGridSimplificado = ui_common::opcaoFiltro(this, "ckGridSimplificado", s("Grid simplificado"));
    ckGridSimplificado->setChecked(true);
    ckAgrupadaPorPasta = ui_common::opcaoFiltro(this, "ckAgrupadaPorPasta", s("Fatura agrupada por pasta"));
    ckApresentarObservacao = ui_common::opcaoFiltro(this, "ckApresentarObservacao", s("Apresentar observação"));
    // This option and the one-page-per-folder one depend on ckAgrupadaPorPasta. The handler in
    // liga runs only when that box changes, so the disabled starting state has to be set here.
    ckApresentarObservacao->setEnabled(false);
    ckUmaPaginaPorPasta = ui_common::opcaoFiltro(this, "ckUmaPaginaPorPasta", s("Uma página para cada pasta"));
    ckUmaPaginaPorPasta->setEnabled(false);
    cbAdvogadoUnico = ui_common::listaFiltro(this, "cbAdvogadoUnico", 220);
    btLimpaAdvogado = ui_common::botaoFiltro(this, "btLimpaAdvogado", s("X"), s("Limpar o advogado"));
    ckTipoOSNaDescricao =
        ui_common::opcaoFiltro(this, "ckTipoOSNaDescricao", s("Gravar o tipo da OS na descrição do debite"));
    ckTipoOSNaDescricao->setChecked(true);
    ckDescricaoInicial = ui_common::opcaoFiltro(this, "ckDescricaoInicial",
                                                s("Gravar a descrição inicial da OS na descrição do debite"));

    auto* f = new QFormLayout(this);
    f->addRow(s("Correspondente/Prestador"), cbCorrespondente);
    f->addRow(ui_common::linhaFiltro(this, {ckApenasCorrespondentes, ckSomenteComValores}));
    // The check box stands in the label's place, beside the two dates it switches on and off.
    f->addRow(ckUsarDatas, ui_common::linhaFiltro(this, {new QLabel(s("Início"), this), edInicio, new QLabel(s("Fim"), this), edFim}));
    f->addRow(s("Pasta"), ui_common::linhaFiltro(this, {edPasta, btPasta}));
    f->addRow(s("Setor de Custo"), ui_common::linhaFiltro(this, {edSetor, btSetor}));
    f->addRow(s("Listar por"), cbListarPor);
    f->addRow(s("Unidade"), ui_common::linhaFiltro(this, {cbUnidade, btLimpaUnidade}));
    f->addRow(s("Conta/Ident."), ui_common::linhaFiltro(this, {cbConta, btLimpaConta}));
    f->addRow(s("Providência"), ui_common::linhaFiltro(this, {cbProvidencia, btLimpaProvidencia}));
    f->addRow(s("Vencimento"), ui_common::linhaFiltro(this, {edVencimento, new QLabel(s("Competência"), this), edCompetencia}));
    f->addRow(s("Desconto"), edDesconto);
    f->addRow(s("Total Bruto"), ui_common::linhaFiltro(this, {edTotalBruto, new QLabel(s("Valor Liq."), this), edValorLiquido}));
    f->addRow(ckRetencao);
    f->addRow(ui_common::linhaFiltro(this, {ckGridSimplificado, ckAgrupadaPorPasta}));
    f->addRow(ui_common::linhaFiltro(this, {ckApresentarObservacao, ckUmaPaginaPorPasta}));
    f->addRow(s("Advogado único para debites"), ui_common::linhaFiltro(this, {cbAdvogadoUnico, btLimpaAdvogado}));
    // The two expense options, kept per user when the screen closes.
    auto* opcoes = new QWidget(this);
    opcoes->setObjectName(s("gbOpcoesDebite"));
    auto* v = new QVBoxLayout(opcoes);
    v->setContentsMargins(0, 0, 0, 0);
    // Both boxes were created as children of the panel; they now move under opcoes, so a child
    // search on gbOpcoesDebite finds them and they share its lifetime.
    ckTipoOSNaDescricao->setParent(opcoes);
    ckDescricaoInicial->setParent(opcoes);
    v->addWidget(ckTipoOSNaDescricao);
    v->addWidget(ckDescricaoInicial);
    f->addRow(opcoes);
}

void PainelFiltrosFaturaOS::liga()
{
    // currentIndexChanged also fires when code moves the index, so a refill in AbreCorresp that
    // changes the selection is reported just like a pick by the user.
    ui::conecta(cbCorrespondente, &QComboBox::currentIndexChanged, this, [this] { emit correspondenteMudou(); });
    // textEdited fires for typing only, so a setText on this field from code is not reported as a
    // change.
    ui::conecta(edDesconto, &QLineEdit::textEdited, this, [this] { emit descontoMudou(); });
    // Both boxes are arguments of the correspondent query, so a toggle of either one runs it
    // again.
    for (QCheckBox* c : {ckApenasCorrespondentes, ckSomenteComValores})
        ui::conecta(c, &QCheckBox::toggled, this, [this] { AbreCorresp(); });
    // Switching the dates off also empties them: filtro() then carries invalid dates beside a
    // false usarDatas, and switching them on again starts from blank fields.
    ui::conecta(ckUsarDatas, &QCheckBox::toggled, this, [this](bool usar) {
        edInicio->setEnabled(usar);
        edFim->setEnabled(usar);
        if (!usar) {
            edInicio->clear();
            edFim->clear();
        }
    });
    // Both options open only while the invoice is grouped by folder; the observation tick is
    // dropped together with the grouping.
    ui::conecta(ckAgrupadaPorPasta, &QCheckBox::toggled, this, [this](bool agrupada) {
        ckApresentarObservacao->setEnabled(agrupada);
        ckUmaPaginaPorPasta->setEnabled(agrupada);
        if (!agrupada) ckApresentarObservacao->setChecked(false);
    });
    ui::conecta(btPasta, &QToolButton::clicked, this,
                [this] { edPasta->setText(ui_common::escolheCodigo(s("IniciaPasta"), edPasta->text(), QString())); });
    ui::conecta(btSetor, &QToolButton::clicked, this,
                [this] { edSetor->setText(ui_common::escolheCodigo(s("IniciaSet"), edSetor->text())); });
    // Clearing a list means going back to entry 0, the same one that AbreCorresp and defineUnidade
    // fall back to.
    ui::conecta(btLimpaUnidade, &QToolButton::clicked, this, [this] { cbUnidade->setCurrentIndex(0); });
    ui::conecta(btLimpaConta, &QToolButton::clicked, this, [this] { cbConta->setCurrentIndex(0); });
    ui::conecta(btLimpaProvidencia, &QToolButton::clicked, this, [this] { cbProvidencia->setCurrentIndex(0); });
    ui::conecta(btLimpaAdvogado, &QToolButton::clicked, this, [this] { cbAdvogadoUnico->setCurrentIndex(0); });
}

// Needs the session database. Units and lawyers arrive as ItemListaDebites and pass through
// itensListaOS first; accounts and order types go in as they come. Call it before defineUnidade,
// which searches the unit list.
void PainelFiltrosFaturaOS::carregaListas()
{
    db::Database& db = core::database();
    ui_common::encheListaCodigos(cbUnidade, itensListaOS(UnidadesDebitePagamento(db)), true);
    ui_common::encheListaCodigos(cbConta, ContasFaturaOS(db), true);
    ui_common::encheListaCodigos(cbProvidencia, ProvidenciasFaturaOS(db), true);
    ui_common::encheListaCodigos(cbAdvogadoUnico, itensListaOS(AdvogadosAtivosDebites(db)), false);
}

void PainelFiltrosFaturaOS::AbreCorresp()
{
    // Read before the refill, which replaces the items and with them the selection.
    const QString atual = correspondente();
    std::vector<ItemCodigoOS> itens;
    for (const CorrespondenteOS& c : ListaCorrespondentesOS(core::database(), ckApenasCorrespondentes->isChecked(),
                                                            ckSomenteComValores->isChecked()))
        itens.push_back({c.codigo, c.nome});
    ui_common::encheListaCodigos(cbCorrespondente, itens, false);
    // A code that stood at position 5 and now stands at 2 is selected at 2; one that the options
    // have filtered out gives -1, and the choice falls to entry 0.
    const int i = cbCorrespondente->findData(atual);
    cbCorrespondente->setCurrentIndex(i < 0 ? 0 : i);
}

// Selects the unit by its code, or entry 0 when the code is not listed. With habilitada false the
// clear button is locked together with the list, since it could otherwise still change the fixed
// unit.
void PainelFiltrosFaturaOS::defineUnidade(const QString& codigo, bool habilitada)
{
    const int i = cbUnidade->findData(codigo);
    cbUnidade->setCurrentIndex(i < 0 ? 0 : i);
    cbUnidade->setEnabled(habilitada);
    btLimpaUnidade->setEnabled(habilitada);
}

// With nothing selected, currentData is an invalid QVariant, whose toString gives an empty code.
QString PainelFiltrosFaturaOS::correspondente() const { return cbCorrespondente->currentData().toString(); }

// Uses the same parsing as filtro(), so false here means that the matching date in the filter is
// invalid too.
bool PainelFiltrosFaturaOS::inicioLegivel() const { return dataDigitadaOS(edInicio).isValid(); }
bool PainelFiltrosFaturaOS::fimLegivel() const { return dataDigitadaOS(edFim).isValid(); }

Currency PainelFiltrosFaturaOS::desconto() const
{
    // The parseBr reading wins and parse is the fallback; text that both refuse yields a default
    // Currency rather than an error.
    const QString t = edDesconto->text().trimmed();
    return Currency::parseBr(t).value_or(Currency::parse(t).value_or(Currency()));
}

FiltroFaturaOS PainelFiltrosFaturaOS::filtro() const
{
    // A plain snapshot of the widgets with no checks of its own; a list without a choice gives an
    // empty code.
    FiltroFaturaOS f;
    f.correspondente = correspondente();
    f.usarDatas = ckUsarDatas->isChecked();
    f.inicio = dataDigitadaOS(edInicio);
    f.fim = dataDigitadaOS(edFim);
    f.pasta = edPasta->text().trimmed();
    f.conta = cbConta->currentData().toString();
    f.providencia = cbProvidencia->currentData().toString();
    f.unidade = cbUnidade->currentData().toString();
    f.setor = edSetor->text().trimmed();
    // With no entry selected the index is -1 and max lifts it to 0, the first order. "Data
    // Cumprimento" stands at position 2 and becomes OrdemListaOS(2).
    f.ordem = OrdemListaOS(std::max(0, cbListarPor->currentIndex()));
    f.agrupadaPorPasta = ckAgrupadaPorPasta->isChecked();
    return f;
}

} // namespace lavrix::expenses
