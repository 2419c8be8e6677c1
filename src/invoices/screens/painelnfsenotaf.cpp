/*
 * Edits the NFS-e columns of the register's current invoice through a record set shared with the
 * register. Several groups offer different option lists for the same column, and
 * AtualizarNatOperacao decides from the provider which of them are visible. Bound controls follow
 * the row by themselves; city, service, CNAE and CTISS do not, so atualiza loads them and handlers
 * write the choice back. m_carregando marks that loading, so that it is not taken for a user's
 * change. Handlers put the row into edit before writing and leave the saving to others.
 */
#include "invoices/screens/painelnfsenotaf.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/data/nfsenotaf.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/tabelasnfse.h"
#include "registries/rules/unidade_regras.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::invoices {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

using ItensNFSe = QList<std::pair<int, QString>>;

// Keeps the table's order, which becomes the order in the combo box. The labels are UTF-8 bytes
// and need fromUtf8 to keep their accents.
ItensNFSe itensDaTabelaNFSe(const registries::TabelaNfse& t)
{
    ItensNFSe r;
    for (const auto& [codigo, rotulo] : t) r.append({codigo, QString::fromUtf8(rotulo)});
    return r;
}

// Here "Não" is 2, not 0, unlike the check box chkSemTomador, which stores 0 when unchecked.
const ItensNFSe kSimNaoNFSe{{1, s("Sim")}, {2, s("Não")}};

} // namespace

// Each item carries its code as item data beside the visible label. The items go in before the
// binding, so the list is complete when the field link first meets the row.
QComboBox* PainelNFSeNotaF::combo(QWidget* pai, const char* nome, const char* campo, const ItensNFSe& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(s(nome));
    for (const auto& [codigo, rotulo] : itens) c->addItem(rotulo, codigo);
    db::bindComboBox(c, m_notas, s(campo));
    return c;
}

PainelNFSeNotaF::PainelNFSeNotaF(db::RecordSet* notas, QWidget* parent) : QWidget(parent), m_notas(notas)
{
    setObjectName(s("tbsNFSe"));
    auto* g = new QGridLayout(this);
    // The layout makes the group box the parent of its content, so showing or hiding the group
    // takes the control with it. This is what AtualizarNatOperacao relies on.
    const auto grupo = [this](const char* nome, const QString& titulo, QWidget* conteudo) {
        auto* b = new QGroupBox(titulo, this);
        b->setObjectName(s(nome));
        auto* l = new QVBoxLayout(b);
        l->addWidget(conteudo);
        return b;
    };
    cbxTipoRps = combo(this, "cbxTipoRps", "rps_tipo",
                       {{1, s("Recibo Provisório de Serviços")}, {2, s("RPS - Nota Fiscal Conjugada (mista)")}, {3, s("Cupom")}});
    g->addWidget(grupo("grpTipoRps", s(" Tipo "), cbxTipoRps), 0, 0, 1, 2);
    cbxCidadeNFSe = new QComboBox(this);
    cbxCidadeNFSe->setObjectName(s("cbxCidadeNFSe"));
    for (const auto& [codigo, nome] : ItensNFSe{{1, s("Belo Horizonte")}, {2, s("Nova Lima")}, {3, s("Porto Alegre")}, {4, s("São Paulo")}, {5, s("Recife")}})
        cbxCidadeNFSe->addItem(nome, codigo);
    cbxCidadeNFSe->addItem(s("Campo Grande"));
    cbxCidadeNFSe->addItem(s("Campinas"));
    // Not bound: "Campo Grande" and "Campinas" carry no code, so choosing
    // them stores none (cidadeEscolhida).
    g->addWidget(grupo("grpCidadeNFSe", s("Selecione a cidade de onde será emitida a NFS-e "), cbxCidadeNFSe), 0, 2, 1, 2);

    // This combo and the São Paulo one below are bound to the same column, rps_optante_simples,
    // with different lists. A new variant needs its own group and a line in AtualizarNatOperacao,
    // or two editors of one column can be on screen together.
    grpOptanteSimples = grupo("grpOptanteSimples", s(" Optante pelo Simples "), combo(this, "cbxOptanteSimples", "rps_optante_simples", kSimNaoNFSe));
    grpOptanteSimplesSP = grupo("grpOptanteSimplesSP", s(" Optante pelo Simples SP"),
                                combo(this, "cbxOptanteSimplesSP", "rps_optante_simples", itensDaTabelaNFSe(registries::OptanteSimplesSaoPaulo())));
    grpIncentivadorCultural = grupo("grpIncentivadorCultural", s(" Incentivador Cultural "),
                                    combo(this, "cbxIncentivadorCultural", "rps_incentivador_cultural", kSimNaoNFSe));
    grpIncentivoFiscal = grupo("grpIncentivoFiscal", s(" Incentivo Fiscal "), combo(this, "cbxIncentivoFiscal", "rps_NL_Incentivo_Fiscal", kSimNaoNFSe));
    g->addWidget(grpOptanteSimples, 1, 0);
    g->addWidget(grpOptanteSimplesSP, 1, 1);
    g->addWidget(grpIncentivadorCultural, 1, 2);
    g->addWidget(grpIncentivoFiscal, 1, 3);

    // Four combos share rps_natureza_operacao in the same way, and two more share
    // rps_regime_tributacao. Just the general one is kept as a member, because its changes also
    // drive the suspension group.
    cbxNaturezaGeral = combo(this, "cbxNaturezaGeral", "rps_natureza_operacao", itensDaTabelaNFSe(registries::NaturezaOperacaoPadrao()));
    grpNaturezaGeral = grupo("grpNaturezaGeral", s("Natureza da operação"), cbxNaturezaGeral);
    grpNaturezaNovaLima = grupo("grpNaturezaNovaLima", s("Natureza da operação"),
                                combo(this, "cbxNaturezaNovaLima", "rps_natureza_operacao", itensDaTabelaNFSe(registries::NaturezaOperacaoLista2())));
    grpNaturezaSaoPaulo = grupo("grpNaturezaSaoPaulo", s("Natureza da operação"),
                                combo(this, "cbxNaturezaSaoPaulo", "rps_natureza_operacao", itensDaTabelaNFSe(registries::NaturezaOperacaoSaoPaulo())));
    grpNaturezaIssDsf = grupo("grpNaturezaIssDsf", s("Natureza da operação"),
                              combo(this, "cbxNaturezaIssDsf", "rps_natureza_operacao", itensDaTabelaNFSe(registries::NaturezaOperacaoIssdsf())));
    grpRegimeGeral = grupo("grpRegimeGeral", s("Regime especial de tributação"),
                           combo(this, "cbxRegimeGeral", "rps_regime_tributacao", itensDaTabelaNFSe(registries::RegimeTributacaoPadrao())));
    grpRegimeIssDsf = grupo("grpRegimeIssDsf", s("Regime especial de tributação"),
                            combo(this, "cbxRegimeIssDsf", "rps_regime_tributacao", itensDaTabelaNFSe(registries::RegimeTributacaoIssdsf())));
    auto* processo = new QLineEdit(this);
    processo->setObjectName(s("edtProcessoSuspensao"));
    db::bindEdit(processo, m_notas, s("Processo_Suspensao"));
    grpProcessoSuspensao = grupo("grpProcessoSuspensao", s("Nº do processo de suspensão da exigibilidade"), processo);
    int coluna = 0;
    // Each variant has its own column in grid row 2; a hidden group takes no part in the layout.
    for (QGroupBox* b : {grpNaturezaGeral, grpNaturezaNovaLima, grpNaturezaSaoPaulo, grpNaturezaIssDsf}) g->addWidget(b, 2, coluna++);
    g->addWidget(grpRegimeGeral, 3, 0, 1, 2);
    g->addWidget(grpRegimeIssDsf, 3, 2);
    g->addWidget(grpProcessoSuspensao, 3, 3);

    // Not bound: the list depends on the municipality and is filled by ListarCodigoServico, the
    // selection is set by atualiza, and the handler below stores the code.
    cbxListaServico = new QComboBox(this);
    cbxListaServico->setObjectName(s("cbxListaServico"));
    g->addWidget(new QLabel(s("Tipo de Serviço"), this), 4, 0);
    g->addWidget(cbxListaServico, 4, 1, 1, 3);
    cbxCNAE = new QComboBox(this);
    cbxCNAE->setObjectName(s("cbxCNAE"));
    g->addWidget(new QLabel(s("CNAE"), this), 5, 0);
    g->addWidget(cbxCNAE, 5, 1, 1, 3);
    edtTributacao = new QLineEdit(this);
    edtTributacao->setObjectName(s("edtTributacao"));
    // The municipal tax code can be typed here or picked in cbxCTISS, which writes to the same
    // column.
    db::bindEdit(edtTributacao, m_notas, s("tributacaom"));
    cbxCTISS = new QComboBox(this);
    cbxCTISS->setObjectName(s("cbxCTISS"));
    g->addWidget(new QLabel(s("Tributação do município ( CTISS )"), this), 6, 0);
    g->addWidget(edtTributacao, 6, 1);
    g->addWidget(cbxCTISS, 6, 2, 1, 2);

    chkIncidenciaISSQN = new QCheckBox(s("Incidência do ISSQN"), this);
    chkIncidenciaISSQN->setObjectName(s("chkIncidenciaISSQN"));
    edtMunicIncISSQN = new QLineEdit(this);
    edtMunicIncISSQN->setObjectName(s("edtMunicIncISSQN"));
    // Read only, so the municipality changes through "..." or "Limpar", which also adjust the
    // nature of the operation.
    edtMunicIncISSQN->setReadOnly(true);
    db::bindEdit(edtMunicIncISSQN, m_notas, s("CodMunicIncISSQN"));
    btnMunicIncISSQN = new QPushButton(s("..."), this);
    btnMunicIncISSQN->setObjectName(s("btnMunicIncISSQN"));
    btnLimpaMunicIncISSQN = new QPushButton(s("Limpar"), this);
    btnLimpaMunicIncISSQN->setObjectName(s("btnLimpaMunicIncISSQN"));
    auto* inc = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkIncidenciaISSQN, edtMunicIncISSQN, btnMunicIncISSQN, btnLimpaMunicIncISSQN}) inc->addWidget(w);
    g->addLayout(inc, 7, 0, 1, 4);

    chkSemTomador = new QCheckBox(s("NFSe sem tomador"), this);
    chkSemTomador->setObjectName(s("chkSemTomador"));
    // Stores 1 when checked and 0 when not.
    db::bindCheckBox(chkSemTomador, m_notas, s("nfse_semtomador"), 1, 0);
    btnPadraoGeral = new QPushButton(s("Usar padrão geral"), this);
    btnPadraoGeral->setObjectName(s("btnPadraoGeral"));
    btnInfoUnidade = new QPushButton(s("Informações da Unidade"), this);
    btnInfoUnidade->setObjectName(s("btnInfoUnidade"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(chkSemTomador);
    botoes->addStretch(1);
    botoes->addWidget(btnPadraoGeral);
    botoes->addWidget(btnInfoUnidade);
    g->addLayout(botoes, 8, 0, 1, 4);

    auto* leitura = new QGridLayout;
    int i = 0;
    for (const auto& [rotulo, campo] : QList<std::pair<QString, QString>>{{s("Lote"), s("rps_numero")},
                                                                         {s("Protocolo"), s("protocolo_numero")},
                                                                         {s("Nº RPS"), s("rps_NumRPS")},
                                                                         {s("Nº NFS-e"), s("Numero_NFSE")},
                                                                         {s("Nº NFS-e Substituída"), s("Numero_NFSE_Subst")}}) {
        auto* valor = new QLabel(this);
        valor->setObjectName(s("lbl_") + campo);
        // These numbers are shown in labels, so they cannot be edited from this tab.
        db::bindLabel(valor, m_notas, campo);
        leitura->addWidget(new QLabel(rotulo, this), 0, i);
        leitura->addWidget(valor, 1, i++);
    }
    g->addLayout(leitura, 9, 0, 1, 4);
    g->setRowStretch(10, 1);

    // The chosen service and CNAE go into the invoice by their codes.
    ui::conecta(cbxListaServico, &QComboBox::activated, this, [this] {
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // selecting the stored service in atualiza does not write it back. The row must be in edit
        // before setValue.
        if (m_carregando || m_notas->isEmpty()) return;
        if (!m_notas->isEditing()) m_notas->edit();
        m_notas->setValue(s("rps_lista_servico"), cbxListaServico->currentData());
    });
    ui::conecta(cbxCNAE, &QComboBox::activated, this, [this] { cnaeEscolhido(); });
    ui::conecta(cbxCTISS, &QComboBox::activated, this, [this] {
        if (m_carregando || m_notas->isEmpty() || cbxCTISS->currentText().isEmpty()) return;
        if (!m_notas->isEditing()) m_notas->edit();
        // The text is stored as listed, whereas the offer in cnaeEscolhido passes it through
        // ApenasNumeros first.
        m_notas->setValue(s("tributacaom"), cbxCTISS->currentText());
    });
    ui::conecta(cbxCidadeNFSe, &QComboBox::activated, this, [this] { cidadeEscolhida(); });
    // Unlike activated, currentIndexChanged also fires when code moves the combo, so the
    // suspension group can follow a change of value that did not come from the mouse or keyboard.
    ui::conecta(cbxNaturezaGeral, &QComboBox::currentIndexChanged, this, [this] { mostraSuspensao(); });
    ui::conecta(chkIncidenciaISSQN, &QCheckBox::clicked, this, [this](bool b) { incidenciaMudou(b); });
    ui::conecta(btnMunicIncISSQN, &QPushButton::clicked, this, [this] {
        if (m_notas->isEmpty()) return;
        // The picker starts from the stored code. Cancelling it or returning a blank leaves the
        // row untouched and out of edit.
        const std::optional<QString> m = ui_common::escolheCodigos({s("IniciaMun"), texto(m_notas->value(s("CodMunicIncISSQN")))});
        if (!m || m->trimmed().isEmpty()) return;
        if (!m_notas->isEditing()) m_notas->edit();
        m_notas->setValue(s("CodMunicIncISSQN"), m->trimmed());
        // Municipality and nature change together: choosing a municipality sets nature 2, and
        // "Limpar" sets it back to 1.
        m_notas->setValue(s("rps_natureza_operacao"), 2);
    });
    ui::conecta(btnLimpaMunicIncISSQN, &QPushButton::clicked, this, [this] {
        if (m_notas->isEmpty()) return;
        if (!m_notas->isEditing()) m_notas->edit();
        m_notas->setValue(s("CodMunicIncISSQN"), QVariant());
        m_notas->setValue(s("rps_natureza_operacao"), 1);
    });
    ui::conecta(btnPadraoGeral, &QPushButton::clicked, this, [this] { usarPadraoGeralClick(); });
    ui::conecta(btnInfoUnidade, &QPushButton::clicked, this, [this] { informacoesUnidadeClick(); });

    // As the screen opens: the ISSDSF groups away, the general regime shown.
    grpNaturezaIssDsf->setVisible(false);
    grpRegimeIssDsf->setVisible(false);
    grpProcessoSuspensao->setVisible(false);
    // Setting up the check box does not emit clicked, so the handler is called by hand to disable
    // the two buttons and grey the field.
    incidenciaMudou(false);
}

// Read from the parameters at each call; it gates AplicaServicoUnidade.
bool PainelNFSeNotaF::usaNFSePorUnidade() const { return core::datamGer().LeParametroLogico(s("UsaNFSePorUnidade")); }

// Accepts two kinds of value. "1" and "2" are taken as the provider itself; another text, such as
// the municipality code "3550308", is turned into a provider by RetornaProvedorNFSe. The resulting
// flags stay in m_grupos, since mostraSuspensao needs them later, when the nature changes without
// a change of provider.
void PainelNFSeNotaF::AtualizarNatOperacao(const QString& municipioOuCidade)
{
    const QString a = municipioOuCidade.trimmed();
    const QString provedor =
        a == QLatin1String("1") || a == QLatin1String("2")
            ? a
            : RetornaProvedorNFSe(core::database(), a, core::datamGer().LeParametroLogico(s("NFSeNovaLima204")));
    m_grupos = GruposOpcoesDoProvedor(provedor);
    grpIncentivoFiscal->setVisible(m_grupos.incentivoFiscal);
    grpIncentivadorCultural->setVisible(m_grupos.incentivadorCultural);
    btnPadraoGeral->setVisible(m_grupos.padraoGeral);
    grpNaturezaGeral->setVisible(m_grupos.naturezaGeral);
    grpNaturezaNovaLima->setVisible(m_grupos.naturezaNovaLima);
    grpNaturezaSaoPaulo->setVisible(m_grupos.naturezaSaoPaulo);
    grpNaturezaIssDsf->setVisible(m_grupos.naturezaIssDsf);
    grpRegimeIssDsf->setVisible(m_grupos.regimeIssDsf);
    grpRegimeGeral->setVisible(m_grupos.regimeGeral);
    grpOptanteSimples->setVisible(m_grupos.optanteSimples);
    grpOptanteSimplesSP->setVisible(m_grupos.optanteSimplesSP);
    // The service list is disabled rather than hidden, so the stored service stays readable.
    cbxListaServico->setEnabled(m_grupos.listaServico);
    // Has to come after m_grupos is replaced, because the suspension field depends on
    // naturezaGeral of the new provider.
    mostraSuspensao();
}

// The field shows when there is a row, the provider uses the general nature list, and
// MostraProcessoSuspensao agrees for the city and nature. Both values come from the row, not from
// the combos, so a caller that changes them must store them first.
void PainelNFSeNotaF::mostraSuspensao()
{
    const bool mostra = !m_notas->isEmpty() && m_grupos.naturezaGeral &&
                        MostraProcessoSuspensao(m_notas->value(s("Cidade_NFSe")).toInt(), texto(m_notas->value(s("rps_natureza_operacao"))));
    grpProcessoSuspensao->setVisible(mostra);
}

// A null city clears the selection, and findData gives -1 for a code that is not in the list,
// which clears it as well. "Campo Grande" and "Campinas" store no code, so once the row is shown
// again the combo is blank for them. The null test is needed because toInt would turn null into 0.
void PainelNFSeNotaF::mostraCidade()
{
    const QVariant cidade = m_notas->isEmpty() ? QVariant() : m_notas->value(s("Cidade_NFSe"));
    cbxCidadeNFSe->setCurrentIndex(cidade.isNull() ? -1 : cbxCidadeNFSe->findData(cidade.toInt()));
}

void PainelNFSeNotaF::cidadeEscolhida()
{
    if (m_notas->isEmpty()) return;
    if (!m_notas->isEditing()) m_notas->edit();
    // Stored before the groups are set, because mostraSuspensao reads Cidade_NFSe from the row.
    // For the two cities without a code currentData is an invalid QVariant.
    m_notas->setValue(s("Cidade_NFSe"), cbxCidadeNFSe->currentData());
    // Passes a provider directly: "1" for Belo Horizonte, "2" for the other cities in the list.
    // When atualiza runs later, a municipality code in the row takes precedence over this.
    AtualizarNatOperacao(cbxCidadeNFSe->currentText() == s("Belo Horizonte") ? s("1") : s("2"));
}

// Stores the CNAE and rebuilds the CTISS list that depends on it, then offers the first entry as
// the municipal tax code. With no CTISS for this CNAE the list is left empty and tributacaom keeps
// its value; it also keeps it when the user declines.
void PainelNFSeNotaF::cnaeEscolhido()
{
    if (m_carregando || m_notas->isEmpty()) return;
    if (!m_notas->isEditing()) m_notas->edit();
    const QString cnae = cbxCNAE->currentData().toString();
    m_notas->setValue(s("rps_CNAE"), cnae);
    const QStringList ctiss = registries::CarregaCodigosTributacaoCNAE(core::database(), cnae);
    // Without the clear, codes of the previously chosen CNAE would stay selectable beside the new
    // ones.
    cbxCTISS->clear();
    cbxCTISS->addItems(ctiss);
    if (ctiss.isEmpty()) return;
    if (ui::confirm(s("Deseja adicionar o código de tributação do município na NFSe ?\rCódigo : ") + ctiss.first(), s("** ATENÇÃO **")))
        m_notas->setValue(s("tributacaom"), core::ApenasNumeros(ctiss.first()));
}

// Serves both the user's click and the loading in atualiza. Unchecking empties the municipality
// when the row is already in edit; it does not start an edit itself. The m_carregando test keeps
// the mere display of an invoice from emptying the column.
void PainelNFSeNotaF::incidenciaMudou(bool marcado)
{
    btnMunicIncISSQN->setEnabled(marcado);
    btnLimpaMunicIncISSQN->setEnabled(marcado);
    edtMunicIncISSQN->setStyleSheet(marcado ? s("background: white;") : s("background: #d4d0c8;"));
    if (!marcado && !m_carregando && m_notas->isEditing()) m_notas->setValue(s("CodMunicIncISSQN"), QVariant());
}

void PainelNFSeNotaF::usarPadraoGeralClick()
{
    // An inactive record set is tested first, then an empty one; aplicaPadraoGeral makes neither
    // test and expects a current row from its callers.
    if (!m_notas->isActive() || m_notas->isEmpty()) {
        ui::information(s("Selecione uma nota."));
        return;
    }
    aplicaPadraoGeral();
}

// Overwrites the listed columns with the general defaults, whatever they held before; the CNAE is
// the exception and survives when the default is empty. City, municipality and
// rps_NL_Incentivo_Fiscal are not touched.
void PainelNFSeNotaF::aplicaPadraoGeral()
{
    if (!m_notas->isEditing()) m_notas->edit();
    const PadraoGeralNFSe p = LePadraoGeralNFSe(core::database());
    m_notas->setValue(s("rps_tipo"), p.tipo);
    m_notas->setValue(s("rps_natureza_operacao"), p.natureza);
    m_notas->setValue(s("rps_regime_tributacao"), p.regime);
    m_notas->setValue(s("rps_optante_simples"), p.optanteSimples);
    m_notas->setValue(s("rps_incentivador_cultural"), p.incentivadorCultural);
    m_notas->setValue(s("rps_lista_servico"), p.listaServico);
    m_notas->setValue(s("tributacaom"), p.tributacao);
    if (!p.cnae.isEmpty()) m_notas->setValue(s("rps_CNAE"), p.cnae);
}

void PainelNFSeNotaF::informacoesUnidadeClick()
{
    if (m_notas->isEmpty()) return;
    const QString unidade = texto(m_notas->value(s("Unidade"))).trimmed();
    if (unidade.isEmpty()) return;
    if (!ui::confirm(s("Deseja realmente carregar as informações da NFSe do cadastro de unidade ?"), s("Informações NFSe"))) return;
    // RetInfoUnidade returns without a word when the row is not in edit, so this must come before
    // it.
    if (!m_notas->isEditing()) m_notas->edit();
    RetInfoUnidade(unidade);
}

// Copies the unit's NFS-e settings into a row that is already in edit. An empty unit, a row not in
// edit or a unit that is not found changes nothing. The order counts: unit values first, then the
// city, then the groups that depend on it, and last the service association, which may replace the
// service, CNAE and tax code just copied.
void PainelNFSeNotaF::RetInfoUnidade(const QString& unidade)
{
    if (unidade.trimmed().isEmpty() || !m_notas->isEditing()) return;
    const std::optional<UnidadeDadosNFSe> u = LeUnidadeDadosNFSe(core::database(), unidade.trimmed());
    if (!u) return;
    const auto copia = [this](const char* campo, const QString& valor) {
        if (!valor.isEmpty()) m_notas->setValue(s(campo), valor);
    };
    // The code columns are whole numbers on both sides.
    const auto copiaCodigo = [this](const char* campo, const QString& valor) {
        bool ok = false;
        const int codigo = valor.toInt(&ok);
        // A text that is not a whole number leaves the column as it was: "2" stores 2, while an
        // empty text stores nothing rather than 0.
        if (ok) m_notas->setValue(s(campo), codigo);
    };
    copiaCodigo("rps_tipo", u->tipoRps);
    copiaCodigo("rps_natureza_operacao", u->naturezaOperacao);
    copiaCodigo("rps_regime_tributacao", u->regimeTributacao);
    copiaCodigo("rps_optante_simples", u->optanteSimples);
    copiaCodigo("rps_incentivador_cultural", u->incentivoCultural);
    copiaCodigo("rps_NL_Incentivo_Fiscal", u->incentivoFiscal);
    copia("rps_CNAE", u->codigoCnae);
    copia("codigo_municipio_IBGE", u->codigoMunicipio);
    // Tax code and service are set to null when the unit has none, instead of being kept as copia
    // does, so values from an earlier unit do not linger.
    m_notas->setValue(s("tributacaom"), u->tributacao.isEmpty() ? QVariant() : QVariant(u->tributacao));
    m_notas->setValue(s("rps_lista_servico"), u->tipoServico.isEmpty() ? QVariant() : QVariant(u->tipoServico));
    // A rate of zero in the unit leaves the invoice's rate alone.
    if (u->aliquotaIss > 0) m_notas->setValue(s("nfse_aliquota_iss"), u->aliquotaIss);
    const std::optional<int> cidade = CidadeEmissaoDoMunicipio(u->codigoMunicipio);
    // A municipality without a matching city code locks the combo and stores a null city;
    // mostraCidade then clears the selection, which is not bound to the column.
    cbxCidadeNFSe->setEnabled(cidade.has_value());
    m_notas->setValue(s("Cidade_NFSe"), cidade ? QVariant(*cidade) : QVariant());
    mostraCidade();
    chkSemTomador->setVisible(u->codigoMunicipio == QLatin1String("3550308"));
    // Called after Cidade_NFSe is stored, since it ends in mostraSuspensao, which reads that
    // column.
    AtualizarNatOperacao(u->codigoMunicipio);
    AplicaServicoUnidade(unidade.trimmed(), texto(m_notas->value(s("Numero"))).trimmed());
}

// Applies the association when the per-unit parameter is on, the row is in edit and exactly one
// association is found. With two there is no telling which one fits, so the row stays as it is,
// just as with none. Within the one found, empty parts do not erase the invoice's values.
void PainelNFSeNotaF::AplicaServicoUnidade(const QString& unidade, const QString& nota)
{
    if (!usaNFSePorUnidade() || !m_notas->isEditing()) return;
    const std::vector<AssociacaoServicoNFSe> a = AssociacoesServicoDaNota(core::database(), unidade, nota);
    if (a.size() != 1) return;
    if (!a.front().servico.isEmpty()) m_notas->setValue(s("rps_lista_servico"), a.front().servico);
    if (!a.front().cnae.isEmpty()) m_notas->setValue(s("rps_CNAE"), a.front().cnae);
    if (!a.front().ctiss.isEmpty()) m_notas->setValue(s("tributacaom"), a.front().ctiss);
}

// Reloads the service list when the municipality differs from the one last loaded, so moving
// between invoices of one municipality costs no query. It does not select the invoice's service;
// atualiza does that. On a reload it leaves m_carregando false.
void PainelNFSeNotaF::ListarCodigoServico()
{
    const QString municipio = m_notas->isEmpty() ? QString() : texto(m_notas->value(s("codigo_municipio_IBGE"))).trimmed();
    if (municipio == m_municipioLista) return;
    m_municipioLista = municipio;
    m_carregando = true;
    cbxListaServico->clear();
    for (const ServicoMunicipalNFSe& sv : ListaServicosNFSe(core::database(), municipio))
        cbxListaServico->addItem(sv.codigo + s(" - ") + sv.descricao, sv.codigo);
    m_carregando = false;
}

// Brings the unbound controls into line with the current row; to be called when the row or its
// NFS-e values change by other means than these controls. The whole load runs under m_carregando,
// and both ways out lower it again, or later choices would be ignored.
void PainelNFSeNotaF::atualiza()
{
    m_carregando = true;
    ListarCodigoServico();
    // Raised again because ListarCodigoServico lowers it whenever it has reloaded the list.
    m_carregando = true;
    mostraCidade();
    if (m_notas->isEmpty()) {
        m_carregando = false;
        return;
    }
    const QString ibge = texto(m_notas->value(s("codigo_municipio_IBGE"))).trimmed();
    // The municipality code decides the provider; the city code stands in when it is blank. A row
    // with no municipality and city 2 thus passes "2", which is taken as the provider without a
    // lookup.
    AtualizarNatOperacao(ibge.isEmpty() ? texto(m_notas->value(s("Cidade_NFSe"))).trimmed() : ibge);
    // A service that is not in this municipality's list gives index -1 and an empty combo, while
    // the column keeps its code.
    cbxListaServico->setCurrentIndex(cbxListaServico->findData(texto(m_notas->value(s("rps_lista_servico"))).trimmed()));
    // The CNAE list does not depend on the invoice, so it is read once and kept for later rows.
    if (cbxCNAE->count() == 0) {
        for (const ServicoMunicipalNFSe& c : ListaCnaeNFSe(core::database())) cbxCNAE->addItem(c.codigo + s(" - ") + c.descricao, c.codigo);
    }
    const QString cnae = texto(m_notas->value(s("rps_CNAE"))).trimmed();
    cbxCNAE->setCurrentIndex(cbxCNAE->findData(cnae));
    cbxCTISS->clear();
    // Filled without the question that cnaeEscolhido asks, so showing an invoice neither prompts
    // nor changes its tax code.
    if (!cnae.isEmpty()) cbxCTISS->addItems(registries::CarregaCodigosTributacaoCNAE(core::database(), cnae));
    const bool incidencia = !texto(m_notas->value(s("CodMunicIncISSQN"))).trimmed().isEmpty();
    chkIncidenciaISSQN->setChecked(incidencia);
    // setChecked does not emit clicked, so the buttons and the field colour are updated by this
    // direct call, still under m_carregando.
    incidenciaMudou(incidencia);
    chkSemTomador->setVisible(ibge == QLatin1String("3550308"));
    m_carregando = false;
}

} // namespace lavrix::invoices
