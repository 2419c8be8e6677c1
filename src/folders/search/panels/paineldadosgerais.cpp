/*
 * Builds the general criteria page of the folder search and copies what the user set into a
 * CriteriosPesquisa. The constructor creates the controls, lays them out row by row and connects
 * the buttons; after that the page works through small setters and the picker methods. Lawyers,
 * phases and rites have two sources: the entry chosen in the list, and a multi-selection kept in
 * m_advogados, m_fases and m_ritos, which a picker fills and greys the list for. Those members and
 * the lists have to be reset together, which the clear buttons and limpaSelecoes do. preenche
 * reads everything at once and hands over both sources.
 */
#include "folders/search/panels/paineldadosgerais.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace lavrix::folders {

PainelDadosGerais::PainelDadosGerais(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsDadosGerais"));
    fp::Formulario f(p);
    // Makes a clear button for lists that have no multi-selection behind them. The handler copies
    // the pointer l, so limpa may only be called once the list has been assigned. Fase, Advogado
    // and Rito don't use it, because their buttons must also give back a greyed list and empty a
    // selection member.
    auto limpa = [p, this](const char* nome, ListaPesquisa* l) {
        QToolButton* b = fp::botao(p, nome, QStringLiteral("X"), QStringLiteral("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [l] { l->limpa(); });
        return b;
    };
    cbxStatusCliente = fp::lista(p, "cbxStatusCliente", dados::listaStatusCliente(), "tipo_demanda");
    f.linha(QStringLiteral("Status do cliente"), cbxStatusCliente, {limpa("btnLimpaStatusCliente", cbxStatusCliente)});
    edtPastaExata = fp::caixa(p, "edtPastaExata");
    f.linha(QStringLiteral("Número da pasta (exato)"), edtPastaExata);
    cbxAdvCooperador = fp::lista(p, "cbxAdvCooperador", dados::listaAdvogados(), "advogado");
    f.linha(QStringLiteral("Advogado Cooperador"), cbxAdvCooperador, {limpa("btnLimpaAdvCooperador", cbxAdvCooperador)});
    edtContrato = fp::caixa(p, "edtContrato");
    auto* btnContrato = fp::botao(p, "btnContrato", QStringLiteral("..."), QStringLiteral("Procura contrato"));
    f.linha(QStringLiteral("Número do Contrato"), edtContrato, {btnContrato});
    // The parameter and the client are read at the click, not when the page is built, so a change
    // made in between counts at once. With IniciaContrato switched on the picker runs as
    // IniciaContratoAtivo, otherwise as IniciaContrato.
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        const QString op = core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato"))
                               ? QStringLiteral("IniciaContratoAtivo")
                               : QStringLiteral("IniciaContrato");
        // codigoCliente is a std::function that may still be unset, and calling an empty one
        // throws. Without it the picker gets an empty client code.
        const QString cliente = codigoCliente ? codigoCliente() : QString();
        // A picker that gives no result leaves the typed contract as it was; the text is replaced
        // only by a returned value.
        if (const auto r = fp::escolhe(op, edtContrato->text(), std::nullopt, cliente)) edtContrato->setText(*r);
    });
    cbxModoRefCliente = new QComboBox(p);
    cbxModoRefCliente->setObjectName(QStringLiteral("cbxModoRefCliente"));
    // preenche casts the index of this combo straight to ModoRefCliente, so the order of these
    // texts must match the order of that enum. The first entry stays selected because Qt selects
    // the first item added to an empty combo.
    cbxModoRefCliente->addItems({QStringLiteral("Inicia com"), QStringLiteral("Igual"), QStringLiteral("Contém")});
    edtRefCliente = fp::caixa(p, "edtRefCliente");
    f.linha(QStringLiteral("Identificador do cliente (número próprio)"), cbxModoRefCliente, {edtRefCliente});
    edtVolume = fp::caixa(p, "edtVolume");
    f.linha(QStringLiteral("Quantidade de volume(s) da pasta"), edtVolume);
    edtLocal = fp::caixa(p, "edtLocal");
    f.linha(QStringLiteral("Local no arquivo"), edtLocal);
    cbxGrupoEconomico = fp::lista(p, "cbxGrupoEconomico", dados::listaGruposEconomicos());
    f.linha(QStringLiteral("Grupo Econômico"), cbxGrupoEconomico, {limpa("btnLimpaGrupoEconomico", cbxGrupoEconomico)});
    cbxGrupoFinanceiro = fp::lista(p, "cbxGrupoFinanceiro", dados::listaGruposFinanceiros());
    f.linha(QStringLiteral("Grupo Financeiro"), cbxGrupoFinanceiro, {limpa("btnLimpaGrupoFinanceiro", cbxGrupoFinanceiro)});
    cbxEmpreendimento = fp::lista(p, "cbxEmpreendimento", dados::listaEmpreendimentos());
    f.linha(QStringLiteral("Empreendimento"), cbxEmpreendimento, {limpa("btnLimpaEmpreendimento", cbxEmpreendimento)});
    // Builds a row with a from and a to date and one button that empties both. ini and fim are
    // references to the member pointers, so the call itself fills for example edtEntradaIni and
    // edtEntradaFim. The lambda captures the constructor's locals by reference and must not
    // outlive it.
    auto datas = [&](const QString& legenda, const char* a, const char* b, const char* nomeLimpa, QLineEdit*& ini,
                     QLineEdit*& fim) {
        ini = fp::caixaData(p, a);
        fim = fp::caixaData(p, b);
        QToolButton* l = fp::botao(p, nomeLimpa, QStringLiteral("X"), QStringLiteral("Limpar"));
        // The click handler runs long after this lambda has returned, so it takes plain copies of
        // the two pointers instead of references to them.
        QLineEdit* i2 = ini;
        QLineEdit* f2 = fim;
        ui::conecta(l, &QToolButton::clicked, this, [i2, f2] {
            i2->clear();
            f2->clear();
        });
        f.linha(legenda, fp::intervalo(p, ini, fim, l));
    };
    datas(QStringLiteral("Data de Entrada"), "edtEntradaIni", "edtEntradaFim", "btnLimpaEntrada", edtEntradaIni, edtEntradaFim);
    datas(QStringLiteral("Data de Fechamento"), "edtFechamentoIni", "edtFechamentoFim", "btnLimpaFechamento",
          edtFechamentoIni, edtFechamentoFim);
    datas(QStringLiteral("Data Ref."), "edtRefIni", "edtRefFim", "btnLimpaRef", edtRefIni, edtRefFim);
    cbxEsfera = fp::lista(p, "cbxEsfera", dados::listaEsferasAtivas(), "esfera");
    f.linha(QStringLiteral("Esfera"), cbxEsfera, {limpa("btnLimpaEsfera", cbxEsfera)});
    cbxFase = fp::lista(p, "cbxFase", dados::listaFases());
    auto* limpaFase = fp::botao(p, "btnLimpaFase", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraFase = fp::botao(p, "btnProcuraFase", QStringLiteral("..."), QStringLiteral("Procura fase"));
    auto* historicoFase = fp::botao(p, "btnHistoricoFase", QStringLiteral("H"), QStringLiteral("Pesquisa pelo histórico da fase"));
    f.linha(QStringLiteral("Fase"), cbxFase, {limpaFase, procuraFase, historicoFase});
    // Three things go back together: the entry chosen, the greyed look and the picker's codes. If
    // m_fases were left filled, preenche would go on passing the old phases while the list looks
    // empty.
    ui::conecta(limpaFase, &QToolButton::clicked, this, [this] {
        cbxFase->limpa();
        fp::reabilita(cbxFase);
        m_fases.clear();
    });
    ui::conecta(procuraFase, &QToolButton::clicked, this, [this] { multiFases(); });
    // The page only passes the request on as a signal; the phase-history filter is not kept here
    // and has no field in preenche.
    ui::conecta(historicoFase, &QToolButton::clicked, this, [this] { emit historicoFasePedido(); });
    cbxAdvogado = fp::lista(p, "cbxAdvogado", dados::listaAdvogados(), "advogado");
    auto* limpaAdv = fp::botao(p, "btnLimpaAdvogado", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraAdv = fp::botao(p, "btnProcuraAdvogado", QStringLiteral("..."), QStringLiteral("Procura advogado"));
    f.linha(QStringLiteral("Advogado"), cbxAdvogado, {limpaAdv, procuraAdv});
    ui::conecta(limpaAdv, &QToolButton::clicked, this, [this] {
        cbxAdvogado->limpa();
        fp::reabilita(cbxAdvogado);
        m_advogados.clear();
    });
    ui::conecta(procuraAdv, &QToolButton::clicked, this, [this] { multiAdvogados(); });
    cbxUnidade = fp::lista(p, "cbxUnidade", dados::listaUnidades(), "unidade");
    chkSemUnidade = fp::caixaMarca(p, QStringLiteral("Considerar pastas sem unidade"), "chkSemUnidade", 0);
    chkSemUnidade->setChecked(true);
    // The button is kept in a member because fixaUnidade has to lock it together with the list.
    m_limpaUnidade = limpa("btnLimpaUnidade", cbxUnidade);
    f.linha(QStringLiteral("Unidade"), cbxUnidade, {m_limpaUnidade, chkSemUnidade});
    cbxRito = fp::lista(p, "cbxRito", dados::listaRitos(), "rito");
    auto* limpaRito = fp::botao(p, "btnLimpaRito", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraRito = fp::botao(p, "btnProcuraRito", QStringLiteral("..."), QStringLiteral("Procura rito"));
    auto* listaRitos = fp::botao(p, "btnListaRitos", QStringLiteral("..."), QStringLiteral("Selecionar vários ritos"));
    f.linha(QStringLiteral("Rito"), cbxRito, {limpaRito, procuraRito, listaRitos});
    listaRitos->hide(); // behind the picker button
    ui::conecta(listaRitos, &QToolButton::clicked, this, [this] {
        fp::listaAntiga(this, QStringLiteral("Rirod_Rito"), QStringLiteral("codigo"), QStringLiteral("codigo"), m_ritos, cbxRito);
    });
    ui::conecta(limpaRito, &QToolButton::clicked, this, [this] {
        cbxRito->limpa();
        fp::reabilita(cbxRito);
        m_ritos.clear();
    });
    ui::conecta(procuraRito, &QToolButton::clicked, this, [this] { multiRitos(); });
    // Keeps the multi-selection in step with the list: a rite picked by hand replaces the first
    // one. With m_ritos at {"3","7"}, choosing "5" gives {"5","7"}. With no multi-selection
    // nothing is stored, and the choice travels only through c.rito. Qt emits activated for user
    // choices, not for setCurrentIndex, so filling the list from code doesn't come through here.
    ui::conecta(cbxRito, &QComboBox::activated, this, [this](int) {
        if (!m_ritos.isEmpty()) m_ritos[0] = cbxRito->codigo();
    });
    chkExibeUltimas = fp::caixaMarca(p, QStringLiteral("Exibir as últimas pastas inseridas"), "chkExibeUltimas", 0);
    f.sozinho(chkExibeUltimas);
    edtUltimas = fp::caixa(p, "edtUltimas");
    // The user can empty this field with its button but can't type in it; the text is put in by
    // defineUltimasInseridas.
    edtUltimas->setReadOnly(true);
    auto* limpaUltimas = fp::botao(p, "btnLimpaUltimas", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaUltimas, &QToolButton::clicked, this, [this] { edtUltimas->clear(); });
    f.linha(QStringLiteral("Relação das últimas pastas inseridas"), edtUltimas, {limpaUltimas});
    cbxAdvAssinante = fp::lista(p, "cbxAdvAssinante", dados::listaAdvogados(), "advogado");
    f.linha(QStringLiteral("Advogado assinantes"), cbxAdvAssinante, {limpa("btnLimpaAdvAssinante", cbxAdvAssinante)});
    cbxAdvSocio = fp::lista(p, "cbxAdvSocio", dados::listaAdvogados(), "advogado");
    f.linha(QStringLiteral("Advogado sócio"), cbxAdvSocio, {limpa("btnLimpaAdvSocio", cbxAdvSocio)});
    cbxEscritorio = fp::lista(p, "cbxEscritorio", dados::listaAdvogados(), "advogado");
    f.linha(QStringLiteral("Escritório Resp / Correspondente"), cbxEscritorio, {limpa("btnLimpaEscritorio", cbxEscritorio)});
    edtAdvOutraParte = fp::caixa(p, "edtAdvOutraParte");
    f.linha(QStringLiteral("Advogado da outra parte que contenha"), edtAdvOutraParte);
    cbxClassificacao = fp::lista(p, "cbxClassificacao", dados::listaClassificacoes(), "classificacao_pasta");
    f.linha(QStringLiteral("Classificação de Processo"), cbxClassificacao, {limpa("btnLimpaClassificacao", cbxClassificacao)});
    memObservacao = fp::memo(p, "memObservacao");
    f.linha(QStringLiteral("Observação que contenha:"), memObservacao);
    memLitisconsorcio = fp::memo(p, "memLitisconsorcio");
    f.linha(QStringLiteral("Litisconsórcio que contenha:"), memLitisconsorcio);
    memAssunto = fp::memo(p, "memAssunto");
    // Setting an invalid QVariant removes a dynamic property in Qt, so from here on the memo has
    // no "tag" property.
    memAssunto->setProperty("tag", QVariant());
    // The memo is created in both cases because preenche reads it without a check. Where the
    // installation lacks this difference it gets no row and is hidden, since a child outside the
    // layout would otherwise show up on the page.
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::PesquisaAssunto))
        f.linha(QStringLiteral("Assunto que contenha todos os termos"), memAssunto);
    else
        memAssunto->hide();
    cbxSubStatusWorkflow = fp::lista(p, "cbxSubStatusWorkflow", dados::listaSubStatusWorkflow());
    f.linha(QStringLiteral("Sub Status do Workflow"), cbxSubStatusWorkflow, {limpa("btnLimpaSubStatus", cbxSubStatusWorkflow)});
    cbxTempoWorkflow = new QComboBox(p);
    cbxTempoWorkflow->setObjectName(QStringLiteral("cbxTempoWorkflow"));
    fp::marca(cbxTempoWorkflow, fp::kTagCriterio);
    cbxTempoWorkflow->addItems({QStringLiteral("Atrasado"), QStringLiteral("Em Tempo")});
    // Adding items to an empty combo selects the first one, which would start the page filtering
    // by "Atrasado". Index -1 means no choice, and the clear button goes back to it.
    cbxTempoWorkflow->setCurrentIndex(-1);
    auto* limpaTempo = fp::botao(p, "btnLimpaTempoWorkflow", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaTempo, &QToolButton::clicked, this, [this] { cbxTempoWorkflow->setCurrentIndex(-1); });
    f.linha(QStringLiteral("Tempo Workflow"), cbxTempoWorkflow, {limpaTempo});
    cbxPrioridade = fp::lista(p, "cbxPrioridade", dados::listaPrioridades(), "prioridade");
    f.linha(QStringLiteral("Nível de Prioridade do Processo"), cbxPrioridade, {limpa("btnLimpaPrioridade", cbxPrioridade)});
    cbxHierarquia = fp::lista(p, "cbxHierarquia", dados::listaHierarquias(), "hierarquia");
    f.linha(QStringLiteral("Hierarquia"), cbxHierarquia, {limpa("btnLimpaHierarquia", cbxHierarquia)});
    chkSomenteLitis = fp::caixaMarca(p, QStringLiteral("Mostrar somente LitisConsorcios"), "chkSomenteLitis");
    chkEmprestada = fp::caixaMarca(p, QStringLiteral("Emprestada"), "chkEmprestada");
    f.sozinho(chkSomenteLitis);
    f.sozinho(chkEmprestada);
    // The parties whose kind may be an involved party; the list opens as
    // wide as the control.
    cbxParteEnvolvida = fp::lista(p, "cbxParteEnvolvida", dados::listaPartesEnvolvidas());
    cbxParteEnvolvida->largura = LarguraLista::Controle;
    QToolButton* limpaEnvolvida = limpa("btnLimpaParteEnvolvida", cbxParteEnvolvida);
    QLabel* rotuloEnvolvida = f.linha(QStringLiteral("Parte Envolvida"), cbxParteEnvolvida, {limpaEnvolvida});
    edtParteContraria = fp::caixa(p, "edtParteContraria");
    QLabel* rotuloContraria = f.linha(QStringLiteral("Parte Contrária"), edtParteContraria);
    // Shown only where the firm records involved and contrary parties.
    const bool partes = core::datamGer().LeParametroLogico(QStringLiteral("ParteEnvolvidaContraria"));
    // The labels and the button are switched along with the fields so that no caption is left
    // without its control. The casts give the braced list one common type, which the range-for
    // needs. preenche reads both fields even when they are hidden.
    for (QWidget* w : {static_cast<QWidget*>(rotuloEnvolvida), static_cast<QWidget*>(cbxParteEnvolvida),
                       static_cast<QWidget*>(limpaEnvolvida), static_cast<QWidget*>(rotuloContraria),
                       static_cast<QWidget*>(edtParteContraria)})
        w->setVisible(partes);
    f.fim();
}

QList<ListaPesquisa*> PainelDadosGerais::listasAdvogado() const
{
    return {cbxAdvogado, cbxAdvCooperador, cbxAdvAssinante, cbxAdvSocio, cbxEscritorio};
}

// Starts with the same five lawyer lists as listasAdvogado, so a new lawyer list has to be entered
// in both methods.
QList<ListaPesquisa*> PainelDadosGerais::listasAjustadas() const
{
    return {cbxAdvogado, cbxAdvCooperador, cbxAdvAssinante, cbxAdvSocio, cbxEscritorio,
            cbxStatusCliente, cbxEsfera, cbxFase, cbxUnidade, cbxHierarquia};
}

// Opens the phase picker with the current codes and the values of the profile rule for phases. No
// result keeps the old selection and the look of the list. A result replaces m_fases, and if it
// holds at least one code the list is greyed, to show that the choice now comes from the picker.
// The clear button or limpaSelecoes gives the list back.
void PainelDadosGerais::multiFases()
{
    const auto r = fp::escolhe(QStringLiteral("IniciaFase"), m_fases, core::ValoresPerfilRegra(QStringLiteral("fase_projeto"), false));
    if (!r) return;
    m_fases = *r;
    if (!codigosDaLista(m_fases).isEmpty()) fp::bloqueia(cbxFase, fp::kPrata);
}

// Works like multiFases, with the profile rule for lawyers. Only cbxAdvogado takes part; the
// cooperating, signing and partner lawyers and the office remain single choices.
void PainelDadosGerais::multiAdvogados()
{
    const auto r = fp::escolhe(QStringLiteral("IniciaAdv"), m_advogados, core::ValoresPerfilRegra(QStringLiteral("advogado"), false));
    if (!r) return;
    m_advogados = *r;
    if (!codigosDaLista(m_advogados).isEmpty()) fp::bloqueia(cbxAdvogado, fp::kPrata);
}

// Rites are kept as a QStringList but the picker speaks in comma-joined text, so the list is
// joined on the way in and split on the way out: "4,9" becomes {"4","9"}. The list form lets the
// activated handler replace the first rite alone. No profile rule is passed here.
void PainelDadosGerais::multiRitos()
{
    const auto r = fp::escolhe(QStringLiteral("IniciaRito"), m_ritos.join(QLatin1Char(',')));
    if (!r) return;
    m_ritos = r->split(QLatin1Char(','));
    fp::marcaSelecao(cbxRito, *r);
}

// Resets the look and the stored codes of the three multi-selections in one go. Both halves are
// needed: codes left behind would still reach the search through preenche, and a list left grey
// would suggest a selection that is gone.
void PainelDadosGerais::limpaSelecoes()
{
    for (QWidget* w : {static_cast<QWidget*>(cbxRito), static_cast<QWidget*>(cbxAdvogado), static_cast<QWidget*>(cbxFase)})
        fp::reabilita(w);
    m_ritos.clear();
    m_advogados.clear();
    m_fases.clear();
}

void PainelDadosGerais::defineNumeroPastaExato(const QString& codigo) { edtPastaExata->setText(codigo); }

void PainelDadosGerais::fixaAdvogado(const QString& advogado)
{
    // The code is compared with the item data, not with the text shown, so a lawyer is found by
    // code. findData gives -1 when there is no such entry, and that index must not reach
    // setCurrentIndex, which would drop the current choice.
    const int i = cbxAdvogado->findData(advogado);
    if (i >= 0) cbxAdvogado->setCurrentIndex(i);
    cbxAdvogado->setEnabled(false);
}

void PainelDadosGerais::fixaUnidade(const QString& unidade, bool todasUnidades)
{
    // An empty unit means there is none to preselect; the current choice stays, and the locking
    // below is still applied.
    if (!unidade.isEmpty()) {
        const int i = cbxUnidade->findData(unidade);
        if (i >= 0) cbxUnidade->setCurrentIndex(i);
    }
    // Without todasUnidades the widget is disabled whatever its tag. With it the widget is
    // enabled, unless its tag says the tab is hidden, a rule blocks it or its entry is blocked;
    // then it is left exactly as it is. So a user with all units still can't get back a control
    // that a rule had locked.
    const auto habilitaUnidade = [todasUnidades](QWidget* w) {
        const int tag = ui_common::tagDe(w);
        if (todasUnidades && (tag == ui_common::TagAbaOculta || tag == ui_common::TagBloqueadoRegra ||
                              tag == ui_common::TagEntradaBloqueada))
            return;
        w->setEnabled(todasUnidades);
    };
    habilitaUnidade(cbxUnidade);
    // The button needs the same treatment as the list: left active, it would empty a unit that has
    // been fixed. Its own tag decides, not the tag of the list.
    habilitaUnidade(m_limpaUnidade);
}

void PainelDadosGerais::defineSemUnidade(bool marcado) { chkSemUnidade->setChecked(marcado); }
bool PainelDadosGerais::exibeUltimasInseridas() const { return chkExibeUltimas->isChecked(); }
void PainelDadosGerais::defineExibeUltimas(bool marcado) { chkExibeUltimas->setChecked(marcado); }
QString PainelDadosGerais::ultimasInseridas() const { return edtUltimas->text(); }
void PainelDadosGerais::defineUltimasInseridas(const QString& lista) { edtUltimas->setText(lista); }

// Copies the state of the controls without changing them, which is why it can be const. Texts go
// over as typed, with no trimming, parsing or validation, so whoever uses the criteria must cope
// with empty and odd values.
void PainelDadosGerais::preenche(CriteriosPesquisa& c) const
{
    c.statusCliente = cbxStatusCliente->codigo();
    c.pastaExata = edtPastaExata->text();
    c.advogadoCooperador = cbxAdvCooperador->codigo();
    c.contrato = edtContrato->text();
    // A combo without a choice reports -1, which is not a mode; std::max turns it into 0, the
    // first entry. Index 2 passes through as the third mode.
    c.modoRefCliente = static_cast<ModoRefCliente>(std::max(0, cbxModoRefCliente->currentIndex()));
    c.refCliente = edtRefCliente->text();
    c.volumePasta = edtVolume->text();
    c.localArquivo = edtLocal->text();
    c.grupoEconomico = cbxGrupoEconomico->codigo();
    c.grupoFinanceiro = cbxGrupoFinanceiro->chave();
    c.empreendimento = cbxEmpreendimento->chave();
    // The two ends are passed as text, in the order from, to. Nothing here checks that the first
    // is earlier or that both are filled.
    c.dataEntrada = {edtEntradaIni->text(), edtEntradaFim->text()};
    c.dataFechamento = {edtFechamentoIni->text(), edtFechamentoFim->text()};
    c.dataRef = {edtRefIni->text(), edtRefFim->text()};
    c.esfera = cbxEsfera->codigo();
    c.fase = cbxFase->codigo();
    c.advogado = cbxAdvogado->codigo();
    c.unidade = cbxUnidade->codigo();
    c.consideraSemUnidade = chkSemUnidade->isChecked();
    c.rito = cbxRito->codigo();
    c.exibeUltimas = chkExibeUltimas->isChecked();
    c.ultimasInseridas = edtUltimas->text();
    c.advogadoAssinante = cbxAdvAssinante->codigo();
    c.advogadoSocio = cbxAdvSocio->codigo();
    c.escritorio = cbxEscritorio->codigo();
    c.advOutraParteContenha = edtAdvOutraParte->text();
    c.classificacao = cbxClassificacao->chave();
    c.observacaoContenha = memObservacao->toPlainText();
    c.litisconsorcioContenha = memLitisconsorcio->toPlainText();
    c.assuntoTermos = memAssunto->toPlainText();
    c.subStatusWorkflow = cbxSubStatusWorkflow->codigo();
    // The position in the combo decides: 0 is late, 1 is on time, and -1 falls through to Nenhum.
    // Changing the order of the items in the constructor would swap the meaning without a compile
    // error.
    c.tempoWorkflow = cbxTempoWorkflow->currentIndex() == 0   ? TempoWorkflow::Atrasado
                      : cbxTempoWorkflow->currentIndex() == 1 ? TempoWorkflow::EmTempo
                                                              : TempoWorkflow::Nenhum;
    c.prioridade = cbxPrioridade->chave();
    c.hierarquia = cbxHierarquia->chave();
    c.somenteLitis = chkSomenteLitis->isChecked();
    c.emprestada = chkEmprestada->isChecked();
    c.parteEnvolvida = cbxParteEnvolvida->codigo();
    c.parteContraria = edtParteContraria->text();
    // These go along with c.rito, c.advogado and c.fase from above, and nothing here decides which
    // source counts. The rites go as a list, the lawyers and phases in the text form the picker
    // returned.
    c.ritosSelecionados = m_ritos;
    c.advogadosSelecionados = m_advogados;
    c.fasesSelecionadas = m_fases;
}

} // namespace lavrix::folders
