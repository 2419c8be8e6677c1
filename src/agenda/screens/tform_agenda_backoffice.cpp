// The agenda screen's delegation and back-office strip: "Delegar Prazo"
// with its target list (lawyers, or the correspondents of a back-office
// order) and copy box, "Inserir Observação", "Glosar Providência",
// "Formulário", and the groups " Ordem de Serviço " and " Validar Ordem de
// Serviço " with the order's transitions.
#include "agenda/screens/tform_agenda.h"

#include "agenda/screens/painelcumprimento.h"
#include "agenda/screens/painelregistroprazo.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/delegacaoprazo.h"
#include "agenda/rules/observacaoprazo.h"
#include "agenda/rules/regrasos.h"
#include "agenda/screens/tfrmjustificativarecusaos.h"
#include "core/access/accesscodes.h"
#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/impressaoformulario.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/tform_obsger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The object name matters beyond styling: AjustaPainelBackOffice finds "btnGlosar" through
// findChild by this name. No parent is passed here; Qt gives the button to the widget that carries
// the layout, so nothing has to delete it.
QPushButton* botao(QBoxLayout* onde, const char* nome, const char* texto, const char* dica = nullptr)
{
    auto* b = new QPushButton(s(texto));
    b->setObjectName(s(nome));
    if (dica) b->setToolTip(s(dica));
    onde->addWidget(b);
    return b;
}

} // namespace

// Returns the strip without a parent, so the caller has to place it in a layout or window to give
// it an owner. The controls it creates stay reachable through the members, which the other methods
// then show, hide and enable.
QWidget* TForm_Agenda::montaBackOffice()
{
    auto* faixa = new QWidget;
    faixa->setObjectName(s("PanelAcoesPrazo"));
    auto* l = new QHBoxLayout(faixa);
    l->setContentsMargins(6, 0, 6, 0);

    PanelDelegacao = new QWidget;
    PanelDelegacao->setObjectName(s("PanelDelegacao"));
    auto* d = new QHBoxLayout(PanelDelegacao);
    d->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(s("Delegar Para"));
    d->addWidget(rotulo);
    // The member keeps this list under a base type, and mostraAlvosAdvogados and
    // ListaCorrespondentes cast it back with an unchecked static_cast. Putting a plain combo box
    // here would still compile but make those casts undefined behaviour.
    auto* lista = new ui_common::ListaRestrita;
    lista->setObjectName(s("cbDelegarPara"));
    lista->setMinimumWidth(260);
    cbDelegarPara = lista;
    rotulo->setBuddy(cbDelegarPara);
    d->addWidget(cbDelegarPara, 1);
    const bool mineracao = TemAjusteAgenda(instalacao(), DiferencaAgenda::RotulosMineracao);
    chbCopiaPara = new QCheckBox(mineracao ? s("Criar \"cópia para gestor original do prazo?\"")
                                        : s("Criar \"cópia para advogado original do prazo?\""));
    chbCopiaPara->setObjectName(s("chbCopiaPara"));
    d->addWidget(chbCopiaPara);
    btnDelegarPrazo = botao(d, "btnDelegarPrazo", "Delegar Prazo", "Delegar prazo para o advogado escolhido");
    l->addWidget(PanelDelegacao, 1);

    btnInserirObservacao = botao(l, "btnInserirObservacao", "Inserir Observação", "Inserir observação no prazo");
    // AjustaBotoesBackOffice later changes the enabled state of this button but does not show it
    // again, so an installation that hides it here keeps it hidden.
    btnInserirObservacao->setVisible(!TemAjusteAgenda(instalacao(), DiferencaAgenda::SemInserirObservacao));
    btnGlosar = botao(l, "btnGlosar", "Glosar Providência", "Glosar Providência/OS");
    // Starts disabled because no entry is focused yet; depoisDeRolar works out the real state from
    // the focused row.
    btnGlosar->setEnabled(false);
    btnFormulario = botao(l, "btnFormulario", "Formulário", "Imprimir o formulário da Ordem de Serviço");

    gbOrdemServico = new QGroupBox(s(" Ordem de Serviço "));
    gbOrdemServico->setObjectName(s("gbOrdemServico"));
    auto* os = new QHBoxLayout(gbOrdemServico);
    os->setContentsMargins(4, 2, 4, 2);
    btnAceitar = botao(os, "btnAceitar", "Aceitar", "Aceitar a O.S. para enviar ao correspondente");
    btnRecusar = botao(os, "btnRecusar", "Recusar", "Recusar a O.S.");
    btnClonarOS = botao(os, "btnClonarOS", "Clonar OS ", "Cancelar a O.S. e criar uma cópia para outro correspondente");
    PanelCumprirOS = new QWidget;
    PanelCumprirOS->setObjectName(s("PanelCumprirOS"));
    auto* cumprir = new QHBoxLayout(PanelCumprirOS);
    cumprir->setContentsMargins(0, 0, 0, 0);
    btnCumprirOS = botao(cumprir, "btnCumprirOS", "Cumprir", "Cumprir a O.S.");
    btnGlosarOS = botao(cumprir, "btnGlosarOS", "Glosar", "Glosar a O.S.");
    os->addWidget(PanelCumprirOS);
    l->addWidget(gbOrdemServico);

    gbValidarOS = new QGroupBox(s(" Validar Ordem de Serviço "));
    gbValidarOS->setObjectName(s("gbValidarOS"));
    auto* v = new QHBoxLayout(gbValidarOS);
    v->setContentsMargins(4, 2, 4, 2);
    btnValidar = botao(v, "btnValidar", "Validar", "Validar o cumprimento da O.S.");
    btnPersistir = botao(v, "btnPersistir", "Persistir", "Devolver a O.S. ao correspondente para complementação");
    btnGlosarValidar = botao(v, "btnGlosarValidar", "Glosar", "Glosar o pagamento da O.S.");
    l->addWidget(gbValidarOS);
    // Both groups start hidden. AjustaBotoesBackOffice shows one of the two for a back-office
    // order, and neither for an ordinary entry.
    gbOrdemServico->setVisible(false);
    gbValidarOS->setVisible(false);

    ui::conecta(btnDelegarPrazo, &QPushButton::clicked, this, [this] { btnDelegarPrazoClick(); });
    ui::conecta(btnInserirObservacao, &QPushButton::clicked, this, [this] { btnInserirObservacaoClick(); });
    ui::conecta(btnGlosar, &QPushButton::clicked, this, [this] { GlosarProvidenciaClick(); });
    ui::conecta(btnFormulario, &QPushButton::clicked, this, [this] { btnFormularioClick(); });
    ui::conecta(btnAceitar, &QPushButton::clicked, this, [this] { btnAceitarClick(); });
    ui::conecta(btnRecusar, &QPushButton::clicked, this, [this] { btnRecusarClick(); });
    ui::conecta(btnClonarOS, &QPushButton::clicked, this, [this] { btnClonarOSClick(); });
    ui::conecta(btnPersistir, &QPushButton::clicked, this, [this] { btnPersistirClick(); });
    // "Validar" and the order's own "Cumprir" run the compliance.
    ui::conecta(btnValidar, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(btnCumprirOS, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // The flag only tells btnGlosarOSClick which of the two buttons was pressed, so that it checks
    // the enabled state of that one. The steps after this check are the same for both.
    ui::conecta(btnGlosarValidar, &QPushButton::clicked, this, [this] { btnGlosarOSClick(false); });
    ui::conecta(btnGlosarOS, &QPushButton::clicked, this, [this] { btnGlosarOSClick(true); });
    return faixa;
}

// Built on first use and kept in m_bo, so usuarioPrazo() is read here only while m_bo is empty.
// Later calls get the same object back.
TAgendas_BackOffice& TForm_Agenda::backOffice()
{
    if (!m_bo) m_bo = std::make_unique<TAgendas_BackOffice>(core::database(), usuarioPrazo());
    return *m_bo;
}

// The guard of the handlers that write to the database and then reload the listing. It is false
// while an entry is being inserted or edited, since reopening the listing at that point would drop
// the unfinished input.
bool TForm_Agenda::listaNavegavel() const
{
    return m_listagem->isActive() && !m_listagem->isEmpty() && estado() == Estado::Navegando;
}

void TForm_Agenda::reabreEm(int ident)
{
    // Repeats the last search with the same choice about entries included by who inserted them, so
    // the listing does not grow or shrink just because an action was carried out.
    Abre(m_incluiuInseridoPor);
    // Set after Abre, because Abre overwrites m_numeroSalvo with the number of the row it focuses.
    // With 500 saved and 812 as its new clone, Abre settles on 500 if it is still listed; this
    // assignment and posiciona then move on to 812.
    m_numeroSalvo = ident;
    posiciona(ident);
    // The same number may stay focused: its record, histories and buttons
    // are read again.
    if (estado() == Estado::Navegando && m_listagem->isActive() && !m_listagem->isEmpty() &&
        m_listagem->value(s("Ident")).toInt() == ident) {
        // Needed by hand because depoisDeRolar skips loading when the focused number equals the
        // one already loaded. The record goes first, since AjustaPainelBackOffice decides from
        // registro().
        carregaRegistro(ident);
        carregaCopias();
        AjustaPainelBackOffice();
        DSAgendaVDataChange();
    }
}

// --- target list ---

void TForm_Agenda::carregaAlvosAdvogados(TDM_Agenda* dm)
{
    // The lawyers are copied out of the data module so that the list's filter can judge them later
    // without moving that table's cursor. A missing or closed table leaves the copy empty, and the
    // target list with it.
    m_alvosAdvogados.clear();
    db::RecordSet* rs = dm->TAdvogado;
    if (rs && rs->isActive())
        for (rs->first(); !rs->eof(); rs->next()) {
            // A null flag counts as visible: null and 1 let the lawyer be offered, while 0 or
            // another number keeps him out of ordinary delegations.
            const QVariant delega = rs->value(s("VisualizarDelegaAgenda"));
            m_alvosAdvogados.append({rs->value(s("Codigo")).toString(), rs->value(s("Nome")).toString(),
                                     rs->value(s("Status")).toString(), delega.isNull() || delega.toInt() == 1});
        }
    mostraAlvosAdvogados();
}

// The lawyers: while the list is open, "Status = 'Ativo'" and (for a
// deadline) visible for delegation; Gorsk offers every lawyer not blocked.
void TForm_Agenda::mostraAlvosAdvogados()
{
    // AjustaBotoesBackOffice compares this flag with the kind of entry and refills the list only
    // when they disagree, so moving between two ordinary entries does not rebuild it.
    m_alvosCorrespondentes = false;
    cbDelegarPara->clear();
    for (const AlvoAdvogado& a : m_alvosAdvogados) cbDelegarPara->addItem(a.nome, a.codigo);
    cbDelegarPara->setCurrentIndex(-1);
    // The filter works by position: item i of the combo must be element i of m_alvosAdvogados,
    // which holds because both are filled in the same order. It reads registro() at the moment it
    // is asked, so one filled list serves deadlines and orders alike.
    static_cast<ui_common::ListaRestrita*>(cbDelegarPara)->setFiltro([this](int i) {
        // An index outside the copied lawyers is let through rather than used to read past the end
        // of the list.
        if (i < 0 || i >= m_alvosAdvogados.size()) return true;
        const AlvoAdvogado& a = m_alvosAdvogados.at(i);
        const bool naoBloqueado = TemAjusteAgenda(instalacao(), DiferencaAgenda::AdvogadoNaoBloqueado);
        const bool status = naoBloqueado ? a.status != QLatin1String("Bloqueado") : a.status == QLatin1String("Ativo");
        // For a service order the status alone decides. An active lawyer with the delegation flag
        // at 0 is therefore offered for an order but not for a plain deadline.
        const bool ordem = registro().valores.ordemServico;
        return status && (ordem || a.visivelDelega);
    });
}

// Fills the target list with correspondents for the loaded entry's movement code and its folder's
// state and district. It runs a query, which is why AjustaPainelBackOffice asks
// MudouLocalCorrespondente first and AjustaBotoesBackOffice checks m_alvosCorrespondentes.
void TForm_Agenda::ListaCorrespondentes()
{
    m_alvosCorrespondentes = true;
    // The lawyers' filter has to go before the correspondents come in. It judges by row number, so
    // it would otherwise hide correspondent 3 because of the status of lawyer 3.
    static_cast<ui_common::ListaRestrita*>(cbDelegarPara)->setFiltro({});
    cbDelegarPara->clear();
    // Both stay empty when the entry has no folder or the folder's place is not found; the query
    // is still made, with empty values.
    QString uf, comarca;
    if (const QString pasta = registro().valores.pasta; !pasta.isEmpty()) {
        if (const std::optional<LocalPasta> local = LocalDaPasta(core::database(), pasta)) {
            uf = local->uf;
            comarca = local->comarca;
        }
    }
    const auto ordem = m_registroPainel->menorPreco() ? OrdemCorrespondentes::MenorPreco
                                                                              : OrdemCorrespondentes::Alfabetica;
    // Prices are shown to a user with the access code tested here, or to a back-office user while
    // the screen is in back-office mode and the loaded entry is a back-office order.
    const bool mostraPreco = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaApagaPrazo), false) ||
                             (backOffice().UsuarioBackOffice() && m_backOffice && registro().valores.backOffice == 1);
    // The agenda:: prefix is required: without it the name would resolve to this member function,
    // which takes no arguments, instead of the query function of the same name.
    for (const CorrespondenteLista& c :
         agenda::ListaCorrespondentes(core::database(), registro().valores.codMov, uf, comarca, ordem))
        cbDelegarPara->addItem(c.nome + s("  ") + TextoCorrespondente(c, mostraPreco), c.codigo);
    // Nothing is preselected, so btnDelegarPrazoClick refuses to go on until the user has picked a
    // target.
    cbDelegarPara->setCurrentIndex(-1);
}

// --- buttons by entry ---

void TForm_Agenda::AjustaBotoesBackOffice()
{
    // The screen may ask for the button states before montaBackOffice has created the strip; there
    // is nothing to adjust then.
    if (!btnAceitar) return;
    const RegistroPrazo& r = registro();
    const bool navegando = estado() == Estado::Navegando;
    // An entry is treated as an order here only when the screen is in back-office mode, a numbered
    // record is loaded and its back-office field is 1. Outside that mode the same record gets the
    // buttons of an ordinary entry.
    const bool ordem = m_backOffice && r.ident > 0 && r.valores.backOffice == 1;
    // Null status and sub-status are read as 0, both for the Pode... rules and for the choice of
    // group below.
    const int status = r.valores.status.value_or(0);
    const int subStatus = r.valores.subStatus.value_or(0);
    const QString dono = r.valores.advogadoOr;
    // The transitions are closed while an entry is being edited or inserted. Group visibility uses
    // ordem instead, so the group stays in view with its buttons disabled.
    const bool ativo = ordem && navegando;
    TAgendas_BackOffice& bo = backOffice();
    btnAceitar->setEnabled(ativo && bo.PodeAceitar(subStatus, dono));
    btnRecusar->setEnabled(ativo && bo.PodeRecusar(subStatus, dono));
    btnClonarOS->setEnabled(ativo && bo.PodeClonar(status, subStatus, dono));
    btnValidar->setEnabled(ativo && bo.PodeValidar(status, subStatus, dono));
    btnPersistir->setEnabled(ativo && bo.PodePersistir(status, subStatus, dono));
    btnGlosarValidar->setEnabled(ativo && bo.PodeGlosar(status, subStatus, dono));
    const bool cumpreOS = ativo && parametro("BackOfficeCumpriOSDelegadas");
    PanelCumprirOS->setVisible(cumpreOS);
    // These two share the PodeClonar rule with "Clonar OS ", with the parameter as an extra
    // condition; a change to that rule moves three buttons at once.
    btnCumprirOS->setEnabled(cumpreOS && bo.PodeClonar(status, subStatus, dono));
    btnGlosarOS->setEnabled(cumpreOS && bo.PodeClonar(status, subStatus, dono));
    // Chooses the group to show. Status 2 gives " Validar Ordem de Serviço " whatever the
    // sub-status, and so does status 1 with sub-status 90 or 100. Status 1 with sub-status 50, for
    // example, gives " Ordem de Serviço ".
    const bool validacao = status == 2 || (status == 1 && (subStatus == 90 || subStatus == 100));
    gbValidarOS->setVisible(ordem && validacao);
    gbOrdemServico->setVisible(ordem && !validacao);
    // In back-office mode an order is complied with through its groups only.
    if (m_backOffice) {
        m_cumprimento->mostraCumprimento(!ordem);
        m_cumprimento->aplicaRegras();
    }
    if (ordem) {
        // Only the disabling is done here. For an ordinary entry nothing turns the button back on
        // in this method; depoisDeRolar does that, with the same exception for orders.
        btnGlosar->setEnabled(false);
        m_cumprimento->travaLido();
    }
    btnDelegarPrazo->setEnabled(navegando);
    // The button's enabled state follows navigation alone; what keeps a delegation from being
    // started is this panel being hidden. An ordinary entry needs a number, an order also needs
    // PodeDelegar for its sub-status and owner.
    PanelDelegacao->setVisible(navegando && r.ident > 0 && (!ordem || bo.PodeDelegar(subStatus, dono)));
    btnInserirObservacao->setEnabled(navegando);
    btnFormulario->setEnabled(navegando && r.ident > 0 && r.valores.ordemServico);
    // The target list: correspondents for a back-office order, lawyers otherwise.
    if (ordem && !m_alvosCorrespondentes)
        ListaCorrespondentes();
    else if (!ordem && m_alvosCorrespondentes)
        mostraAlvosAdvogados();
    // The component rules run after the states above are set, because a setEnabled(true) or
    // setVisible(true) coming later would undo what a rule had closed. A new button of the strip
    // has to join this list to obey the rules.
    for (QWidget* w : {static_cast<QWidget*>(btnAceitar), static_cast<QWidget*>(btnRecusar), static_cast<QWidget*>(btnClonarOS),
                       static_cast<QWidget*>(btnValidar), static_cast<QWidget*>(btnPersistir),
                       static_cast<QWidget*>(btnGlosarValidar), static_cast<QWidget*>(btnCumprirOS),
                       static_cast<QWidget*>(btnGlosarOS), static_cast<QWidget*>(btnDelegarPrazo),
                       static_cast<QWidget*>(btnInserirObservacao), static_cast<QWidget*>(btnFormulario), PanelDelegacao})
        ui_common::AplicaRegraComponente(w, this);
}

// --- delegation ---

void TForm_Agenda::btnDelegarPrazoClick()
{
    if (!listaNavegavel()) return;
    // The code stored with the item is used, not its text, since the text of a correspondent also
    // carries place or price details.
    const QString alvo = cbDelegarPara->currentIndex() >= 0 ? cbDelegarPara->currentData().toString() : QString();
    if (alvo.isEmpty()) {
        ui::warning(s("Favor selecionar o advogado !"));
        cbDelegarPara->setFocus();
        return;
    }
    // The status is read from the database again because the copy in m_alvosAdvogados may be older
    // than the lawyer's present status. Installations with SemChecarAdvogadoAtivo skip the query
    // altogether.
    if (!TemAjusteAgenda(instalacao(), DiferencaAgenda::SemChecarAdvogadoAtivo) &&
        core::StatusAdvogado(core::database(), alvo) != QLatin1String("Ativo")) {
        ui::error(s("O advogado \"Delegar Para\" não está com o status Ativo. Não é possível delegar este Prazo."));
        return;
    }
    const int ident = m_listagem->value(s("Ident")).toInt();
    // The previous lawyer and the owner are taken before the delegation, because the copy below is
    // meant for the lawyer who held the deadline until now.
    const QString antigo = m_listagem->value(s("Advogado")).toString();
    const QString dono = m_listagem->value(s("Advogado_or")).toString();
    OpcoesDelegacao o;
    o.instalacao = instalacao();
    o.usuario = usuarioPrazo();
    // With P5PodeCopiaPrazo and "P5" the screen makes the copy itself;
    // otherwise the delegation does.
    bool copiaDaTela = false;
    if (chbCopiaPara->isChecked()) {
        // Both the parameter and the access code are needed for the screen to make the copy. The
        // two ways exclude each other through o.copia, so one delegation does not produce the copy
        // twice.
        copiaDaTela = parametro("P5PodeCopiaPrazo") &&
                      ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaCopiaDelegacao), false);
        o.copia = !copiaDaTela;
    }
    // On failure the method stops with the chosen target and the copy box untouched, so the user
    // can try again.
    if (!DelegaPrazo(core::database(), ident, alvo, o)) return;
    if (copiaDaTela) {
        // The delegation is already done here, so a refused copy is reported without undoing it.
        // With owner A, holder B and target C, B receives the copy unless he is in copy already.
        // With A as both owner and holder, or B as the target again, no copy is made.
        if (alvo == antigo || dono == antigo)
            ui::error(s("Prazo foi delegado, mas a cópia não será gerada, pois não pode ser criada para o advogado original "
                        "(dono do prazo) ou para o advogado destinatário (prazo para)."));
        else if (!antigo.isEmpty() && !FiltrarAdvogadosJaEmCopia(ident, antigo))
            InsereCopiaPrazo(core::database(), ident, antigo);
    }
    // The box returns to its configured default after a delegation. A box that is hidden or
    // disabled ends unchecked, whatever the parameter says.
    chbCopiaPara->setChecked(chbCopiaPara->isVisible() && chbCopiaPara->isEnabled() && parametro("CopiaAdvMarcado"));
    cbDelegarPara->setCurrentIndex(-1);
    reabreEm(ident);
}

void TForm_Agenda::btnInserirObservacaoClick()
{
    if (!listaNavegavel()) return;
    const int ident = m_listagem->value(s("Ident")).toInt();
    // The refusal is looked up before the text is asked for, so nobody types an observation that
    // would then be turned down.
    if (const auto recusa = RecusaObservacaoPrazo(core::database(), ident, usuarioPrazo(), instalacao())) {
        ui::error(*recusa);
        return;
    }
    const QString texto = ui_common::observacaoDigitada(this);
    // An empty text counts as giving up: nothing is inserted and the listing is not reopened.
    if (texto.isEmpty()) return;
    InsereObservacaoPrazo(core::database(), ident, texto, core::session().userCode, core::systemClock().now());
    reabreEm(ident);
}

// --- back-office transitions ---

void TForm_Agenda::btnAceitarClick()
{
    // The enabled state carries the result of PodeAceitar from AjustaBotoesBackOffice, together
    // with the component rule, so the handler tests the button instead of asking the rule again.
    if (!listaNavegavel() || !btnAceitar->isEnabled()) return;
    const int ident = registro().ident;
    // "No" is the preselected answer, and an answer other than "Yes" leaves the order as it is.
    if (ui::prompts().ask(ui::PromptKind::Confirmation, s("Aceitar OS"), s("Deseja aceitar O.S. para enviar para Correspondente?"),
                          ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    // The listing is reopened only after a successful transition; otherwise the row, the record
    // and the buttons on screen stay as they were.
    if (backOffice().Aceitar(ident)) reabreEm(ident);
}

void TForm_Agenda::btnRecusarClick()
{
    if (!listaNavegavel() || !btnRecusar->isEnabled()) return;
    const int ident = registro().ident;
    // An absent value means the reason was not given, and the refusal is dropped before the
    // database is touched. btnPersistirClick and btnGlosarOSClick handle it the same way.
    const std::optional<QString> justificativa = PedeJustificativaOS(this);
    if (!justificativa) return;
    if (backOffice().Recusar(ident, *justificativa)) reabreEm(ident);
}

void TForm_Agenda::btnPersistirClick()
{
    if (!listaNavegavel() || !btnPersistir->isEnabled()) return;
    const int ident = registro().ident;
    const std::optional<QString> justificativa = PedeJustificativaOS(this, s("Informe o motivo para Persistir"));
    if (!justificativa) return;
    if (backOffice().Persistir(ident, *justificativa)) reabreEm(ident);
}

void TForm_Agenda::btnClonarOSClick()
{
    if (!listaNavegavel() || !btnClonarOS->isEnabled()) return;
    // The result is the number of the new order, and the focus moves to it rather than staying on
    // the one that was cloned. Zero or less means there is no clone to show.
    if (const int clone = backOffice().Clonar(registro().ident); clone > 0) reabreEm(clone);
}

void TForm_Agenda::btnGlosarOSClick(bool segundoPainel)
{
    QPushButton* b = segundoPainel ? btnGlosarOS : btnGlosarValidar;
    if (!listaNavegavel() || !b->isEnabled()) return;
    // Kept in a local variable because GlosarProvidenciaClick reopens the listing, after which
    // registro() may already hold another entry.
    const int ident = registro().ident;
    const std::optional<QString> justificativa = PedeJustificativaOS(this, s("Informe o motivo para Glosar"));
    if (!justificativa) return;
    // The reason is asked for first but recorded last: RegistraGlosa runs only once the gloss
    // itself has gone through, so a refusal or a "No" leaves no reason behind.
    if (!GlosarProvidenciaClick()) return;
    backOffice().RegistraGlosa(ident, *justificativa);
    // GlosarProvidenciaClick has reopened the listing before RegistraGlosa ran, so a second reload
    // is needed to show what that call changed.
    reabreEm(ident);
}

bool TForm_Agenda::GlosarProvidenciaClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return false;
    const int ident = m_listagem->value(s("Ident")).toInt();
    // Taken from the focused row, not from registro(), and used to spare back-office orders the
    // sector and unit check that follows.
    const bool ordemBackOffice = m_backOffice && m_listagem->value(s("BackOffice")).toInt() == 1;
    // The refusal needs every part of this condition, but a difference in either sector or unit is
    // enough for the last one. A user of sector 10, unit 1, is stopped at an entry of sector 10,
    // unit 2, unless the new deadline rule or the access code lifts the check.
    if (TemAjusteAgenda(instalacao(), DiferencaAgenda::SomenteSetorUnidade) && !ordemBackOffice && !m_novaRegraPrazos &&
        !ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaOutroSetorMervot), false) &&
        (registro().valores.setor != m_setorUsuario || registro().valores.unidade != m_unidadeUsuario)) {
        ui::error(s("Você não tem acesso a prazos de outro setor de custo ou unidade que não seja o seu."));
        return false;
    }
    if (ident <= 0) return false;
    // An entry without execution data, or one already marked "Glosado", ends here without a
    // message. The false result also keeps btnGlosarOSClick from recording a reason for it.
    const std::optional<ExecucaoPrazo> execucao = ExecucaoDoPrazo(core::database(), ident);
    if (!execucao || execucao->statusExecucao == QLatin1String("Glosado")) return false;
    // A filled invoice number blocks the gloss; one made up of blanks counts as not invoiced.
    if (!execucao->fatura.trimmed().isEmpty()) {
        ui::error(s("Não é possivel Glosar pois esta já foi paga na fatura  ") + execucao->fatura);
        return false;
    }
    if (ui::prompts().ask(ui::PromptKind::Confirmation, s("Confirmação"), s("Tem certeza que deseja Glosar a Provîdência/OS"),
                          ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return false;
    bool glosado = false;
    // Two results come back: a text when the gloss is refused, and through the pointer whether it
    // was really made. The method returns the second, which decides whether btnGlosarOSClick goes
    // on.
    if (const auto recusa = GlosaProvidencia(core::database(), ident, usuarioPrazo(), &glosado)) {
        ui::error(*recusa);
        return false;
    }
    reabreEm(ident);
    return glosado;
}

void TForm_Agenda::btnFormularioClick()
{
    if (!m_listagem->isActive() || m_listagem->isEmpty() || registro().ident <= 0) return;
    const std::optional<FormularioPrazo> f = FormularioDoPrazo(core::database(), registro().ident);
    // An entry without a form ends quietly. The name is trimmed for this test and again for
    // printing, so surrounding blanks do not reach the print service.
    if (!f || f->formulario.trimmed().isEmpty()) return;
    core::requireService<core::ImpressaoFormulario>().ImprimeFormulario(f->formulario.trimmed(), f->advogado, f->fechamento,
                                                                         registro().ident);
}

QString TForm_Agenda::EmailTarefaFocada()
{
    // Returns an empty text when no numbered entry is loaded, so callers have to expect one.
    if (registro().ident <= 0) return {};
    const agenda::EmailTarefa e = EmailTarefaPrazo(core::database(), registro().ident);
    // The notice does not replace the result: the message is shown and the e-mail text is still
    // returned after it.
    if (!e.aviso.isEmpty()) ui::information(e.aviso);
    return e.email;
}

// --- back-office layout ---

namespace {
// The remembered controls: name and whether the state is "Visible" or "Enabled".
struct ControleMemorizado {
    // This is the object name given to findChild and also the first half of the settings key, so
    // renaming a control affects both.
    const char* nome;
    bool visivel;
};
// The keys made from these pairs are spelled out again where AjustaPainelBackOffice calls
// estadoMemorizado. A name or flag changed on one side alone raises no error; the state is then no
// longer read from where it was written.
const ControleMemorizado kControlesMemorizados[] = {{"DBLookupComboBox7", false}, {"SB_LocalizaAdvPara", true},
                                                     {"chbCopiaPara", true},       {"DBCheckBox1", false},
                                                     {"DBRadioGroup1", false},     {"Btapaga", true}};
// For example, {"chbCopiaPara", true} gives "chbCopiaPara.Visible" and {"DBCheckBox1", false}
// gives "DBCheckBox1.Enabled".
QString chaveMemoria(const ControleMemorizado& c) { return QString::fromLatin1(c.nome) + (c.visivel ? s(".Visible") : s(".Enabled")); }
} // namespace

// The states of the controls a back-office entry changes, as an ordinary
// entry leaves them, kept in the workstation settings (a control this
// version does not have is left out).
void TForm_Agenda::GuardaEstadoControles()
{
    // Skipped for a back-office order, because its controls are locked and saving them would
    // replace the ordinary states with the locked ones.
    if (!m_backOffice || registro().valores.backOffice == 1) return;
    for (const ControleMemorizado& c : kControlesMemorizados) {
        auto* w = findChild<QWidget*>(s(c.nome));
        if (!w) continue;
        // isHidden() tells whether the control itself was hidden, while isVisible() would also be
        // false when a parent is not on screen, such as on an unselected tab. The ordinary state
        // would then be saved as "False" by mistake.
        const bool estado = c.visivel ? !w->isHidden() : w->isEnabled();
        core::GravaConfigLocal(s("BackOfficeDeProvidencia"), chaveMemoria(c), estado ? s("True") : s("False"));
    }
}

bool TForm_Agenda::estadoMemorizado(const char* chave) const
{
    // The text must be exactly "True"; other content counts as false and leaves the control locked
    // or hidden.
    return core::LeConfigLocal(s("BackOfficeDeProvidencia"), s(chave)) == QLatin1String("True");
}

// Whether the focused entry's movement code, state or district differ from
// the last seen (which are then remembered).
bool TForm_Agenda::MudouLocalCorrespondente()
{
    // The fields are looked up before they are read because the listing may come without them; a
    // missing one takes part in the comparison as an empty text.
    QString uf, comarca;
    if (m_listagem->isActive() && !m_listagem->isEmpty()) {
        if (m_listagem->findField(s("UF"))) uf = m_listagem->value(s("UF")).toString();
        if (m_listagem->findField(s("Comarca"))) comarca = m_listagem->value(s("Comarca")).toString();
    }
    const QStringList local{registro().valores.codMov, uf, comarca};
    // Asking changes the answer: the new place is stored at once, so a second call for the same
    // entry returns false. It should be called just where the list is refilled.
    if (local == m_localCorrespondente) return false;
    m_localCorrespondente = local;
    return true;
}

void TForm_Agenda::AjustaPainelBackOffice()
{
    // Outside back-office mode there is no band to show and there are no remembered states to
    // restore, so the button states are enough.
    if (!m_backOffice) {
        AjustaBotoesBackOffice();
        return;
    }
    QCheckBox* copiaPara = chbCopiaPara;
    const bool ordemBackOffice = registro().valores.backOffice == 1;
    // Hands out a field only when the focused row is the loaded record. While the two differ, or
    // the field is not in the listing, the result is a null value, so the band does not show
    // another entry's data.
    const auto daListagem = [this](const char* campo) {
        return m_listagem->isActive() && !m_listagem->isEmpty() && m_listagem->findField(s(campo)) &&
                       m_listagem->value(s("Ident")).toInt() == registro().ident
                   ? m_listagem->value(s(campo))
                   : QVariant();
    };
    TravasBackOffice travas;
    if (ordemBackOffice) {
        FaixaBackOffice f;
        f.subStatusCodigo = registro().valores.subStatus.value_or(0);
        f.subStatus = daListagem("SubStatus_ext").toString();
        f.solicitante = daListagem("NomeAdvogadoSol").toString();
        const QVariant aceitar = daListagem("Prazo_Aceitar_Corresp");
        const QVariant cumprir = daListagem("Prazo_Cumprir_Corresp");
        // A null term becomes 4 hours for accepting and 1 day for complying. A stored 0 is not
        // null and stays 0.
        f.horasAceitar = aceitar.isNull() ? 4 : aceitar.toInt();
        f.diasCumprir = cumprir.isNull() ? 1 : cumprir.toInt();
        m_registroPainel->mostraFaixaBackOffice(f);
        travas.prazoPara = travas.localizaPrazoPara = travas.confirmar = travas.status = false;
        if (copiaPara) {
            copiaPara->setVisible(false);
            // Hiding is not enough: btnDelegarPrazoClick reads isChecked() without looking at
            // visibility, so a tick left from an ordinary entry would still ask for a copy when
            // the order is delegated.
            copiaPara->setChecked(false);
        }
        // Both conditions must hold: the administrator access, and the delete button having been
        // visible when the ordinary states were last saved.
        travas.apagarVisivel = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false) &&
                               estadoMemorizado("Btapaga.Visible");
        m_registroPainel->aplicaTravas(travas);
        // Found by object name, and a button that does not exist is passed over.
        for (const char* nome : {"btnMarcarLido", "btnGlosar"})
            if (auto* b = findChild<QWidget*>(s(nome))) b->setEnabled(false);
        // Runs before AjustaBotoesBackOffice on purpose. When the place changed, this call fills
        // the list and sets m_alvosCorrespondentes, so the later check there does not fill it a
        // second time. When the place is the same but the lawyers were shown in between, that
        // later check brings the correspondents back.
        if (MudouLocalCorrespondente()) ListaCorrespondentes();
    } else {
        // An empty value takes the order's band off the record panel when the focus goes to an
        // ordinary entry.
        m_registroPainel->mostraFaixaBackOffice(std::nullopt);
        // From here on the locks of an earlier order are replaced by what GuardaEstadoControles
        // saved, so these lines depend on an ordinary entry having been saved beforehand.
        travas.prazoPara = estadoMemorizado("DBLookupComboBox7.Enabled");
        travas.localizaPrazoPara = estadoMemorizado("SB_LocalizaAdvPara.Visible");
        if (copiaPara) {
            copiaPara->setVisible(estadoMemorizado("chbCopiaPara.Visible"));
            // The parameter can tick the box here but does not clear it, so a tick made by the
            // user survives moving between ordinary entries.
            if (copiaPara->isVisible() && copiaPara->isEnabled() && parametro("CopiaAdvMarcado")) copiaPara->setChecked(true);
        }
        // One remembered key feeds both properties: a confirmation box that was disabled is also
        // hidden.
        travas.confirmarVisivel = travas.confirmar = estadoMemorizado("DBCheckBox1.Enabled");
        travas.status = estadoMemorizado("DBRadioGroup1.Enabled");
        travas.apagarVisivel = estadoMemorizado("Btapaga.Visible");
        m_registroPainel->aplicaTravas(travas);
    }
    // The user's component rules come last: they only hide or disable.
    QList<QWidget*> regidos = m_registroPainel->controlesBackOffice();
    if (copiaPara) regidos << copiaPara;
    for (QWidget* w : regidos) ui_common::AplicaRegraComponente(w, this);
    AjustaBotoesBackOffice();
}

} // namespace lavrix::agenda
