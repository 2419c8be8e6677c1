// The expense screen's actions on the current expense outside the normal
// save: cancelling it, "Aguard.Documento", its documents, editing,
// multi-selection; the record-panel refresh after every move; the pickers,
// clear buttons and value fields of the record tab; the audit of an
// abandoned edit.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contasidentificadoras.h"
#include "core/routines/documentosged.h"
#include "core/routines/personalizatela.h"
#include "core/routines/numeros.h"
#include "core/routines/safesave.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "expenses/data/debites.h"
#include "expenses/data/pastadebite.h"
#include "expenses/data/registrodebites.h"
#include "expenses/rules/debite.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/paineldadosintegracaodebite.h"
#include "expenses/screens/painelopcoesdebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "expenses/screens/telaselecaodebites.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QCheckBox>
#include <QTreeView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {
// The same owner key goes to the document window, the viewer and the counter on the button. All
// three must use this constant, or the count on BtGED would describe another set of documents than
// the one the buttons open.
const QString kDonoGedDebite = QStringLiteral("Debite");
} // namespace

// Wires the buttons, pickers and panel signals to the handlers of this screen. The plain clear
// buttons share one lambda. The state has its own handler because it empties two fields, and the
// unit because clearing it also saves.
void TForm_Debite::ligaAcoes()
{
    ui::conecta(BtCancelarDebite, &QPushButton::clicked, this, [this] { cancelarDebiteClick(); });
    ui::conecta(BtAguardDocumento, &QPushButton::clicked, this, [this] { aguardDocumentoClick(); });
    ui::conecta(BtGED, &QPushButton::clicked, this, [this] { gedClick(); });
    // A double click opens the data tab of the layout in use.
    ui::conecta(grdDebites->view(), &QAbstractItemView::doubleClicked, this, [this] {
        // A double click while the tab is disabled does nothing.
        if (PageControl1->isTabEnabled(PageControl1->indexOf(abaDadosEmUso()))) PageControl1->setCurrentWidget(abaDadosEmUso());
    });
    ui::conecta(BtVisualizaGED, &QPushButton::clicked, this, [this] { visualizaGedClick(); });
    ui::conecta(opcoes->chkMultiSelecao, &QCheckBox::toggled, this, [this](bool on) {
        // The flag is set before estadoMudou(), so whatever that call recalculates, and
        // aplicaMultiSelecao(), already sees the new mode.
        m_multiSelecao = on;
        grdDebites->setMultiSelect(on);
        estadoMudou();
    });
    ui::conecta(dados, &PainelDadosDebite::aguardandoEscolhido, this, [this] {
        // This just opens the edit, so that the choice counts as a pending change; no status is
        // written here. An edit already open is left as it is.
        if (m_registro.isActive() && !m_registro.isEmpty() && !m_registro.isEditing()) m_registro.edit();
    });
    // Pickers and clear buttons.
    ui::conecta(dados->spCliente, &QToolButton::clicked, this, [this] { escolheCliente(); });
    ui::conecta(dados->spPasta, &QToolButton::clicked, this, [this] { escolhePasta(); });
    ui::conecta(dados->spConta, &QToolButton::clicked, this, [this] { escolheConta(); });
    // The inner lambda outlives this method, so it copies its captures. campo stays a bare
    // pointer, so pass string literals and not the buffer of a temporary string.
    const auto limpa = [this](QToolButton* b, const char* campo, bool soPreenchido) {
        ui::conecta(b, &QToolButton::clicked, this, [this, campo, soPreenchido] {
            if (!m_registro.isActive() || m_registro.isEmpty()) return;
            // With soPreenchido a blank field returns before edit(), so the click doesn't put the
            // record in edit mode for nothing. A Solicitante of two spaces counts as blank and
            // nothing happens, while clearing a blank Advogado still opens an edit.
            if (soPreenchido && texto(m_registro.value(s(campo))).trimmed().isEmpty()) return;
            if (!m_registro.isEditing()) m_registro.edit();
            m_registro.setValue(s(campo), QVariant());
        });
    };
    limpa(dados->btnLimpaAdvogado, "Advogado", false);
    limpa(dados->btnLimpaAdvServ, "AdvServ", false);
    limpa(dados->btnLimpaSolicitante, "Solicitante", true);
    limpa(dados->btnLimpaConta, "PRConta", true);
    limpa(dados->btnLimpaCidade, "DBT_CPT_ID", false);
    limpa(dados->btnLimpaDescricao, "Obs", false);
    ui::conecta(dados->btnLimpaUF, &QToolButton::clicked, this, [this] {
        if (!m_registro.isActive() || m_registro.isEmpty()) return;
        if (!m_registro.isEditing()) m_registro.edit();
        // The city goes with the state, as it does when another state is chosen in cbUF.
        m_registro.setValue(s("DBT_CPT_ID"), QVariant());
        m_registro.setValue(s("UF"), QVariant());
    });
    ui::conecta(dados->btnLimpaUnidade, &QToolButton::clicked, this, [this] { limpaUnidade(); });
    ui::conecta(dados->btnDescricaoCompleta, &QToolButton::clicked, this, [this] {
        // Shows the whole description without opening an edit; a blank one opens no window.
        if (!m_registro.isActive() || m_registro.isEmpty()) return;
        const QString obs = texto(m_registro.value(s("Obs")));
        if (!obs.trimmed().isEmpty()) ui_common::MostraTexto(obs, s("Explicação"), this);
    });
    // A changed state clears the city.
    ui::conecta(dados->cbUF, &QComboBox::activated, this, [this] {
        // The combo emits activated even when the same item is picked again, hence the comparison.
        // With m_ufAnterior "SP" and "RJ" chosen, the city is emptied and "RJ" becomes the new
        // reference; picking "RJ" once more keeps the city entered since.
        if (!m_registro.isEditing()) return;
        if (texto(m_registro.value(s("UF"))) != m_ufAnterior) m_registro.setValue(s("DBT_CPT_ID"), QVariant());
        m_ufAnterior = texto(m_registro.value(s("UF")));
    });
    ui::conecta(dados, &PainelDadosDebite::tipoEscolhido, this, [this] {
        // An unknown type gives a null pointer and turns the flag off, so the session doesn't keep
        // the answer of the type chosen before.
        const TipoDebite* t = dados->tipo(texto(m_registro.value(s("TipoDeb"))));
        sessaoDebite().tipoPedeDocumento = t && t->alertaGed;
    });
    // The values.
    ui::conecta(dados, &PainelDadosDebite::quantidadeSaiu, this, [this] { calculaValorDebite(); });
    ui::conecta(dados, &PainelDadosDebite::valorAdvDigitado, this, [this](const QString& t) {
        // Mirrors the typed text into the client's unit value while the user types, where the
        // installation wants it. The totals wait until the field is left, when copiaValor() runs.
        if (m_registro.isEditing() && CopiaValorAdvAoDigitar(core::datamGer().instalacao()))
            m_registro.setValue(s("ValorUnitarioCliente"), t);
    });
    ui::conecta(dados, &PainelDadosDebite::valorAdvSaiu, this, [this] { copiaValor(true); });
    ui::conecta(dados, &PainelDadosDebite::valorCliSaiu, this, [this] { copiaValor(false); });
    // An abandoned edit leaves its audit row.
    m_registro.beforeCancel = [this](db::RecordSet&) { ui::executa(this, [this] { auditaAbandono(); }); };
}

// ---------------------------------------------------------------- actions

void TForm_Debite::cancelarDebiteClick()
{
    // The installation decides which access code guards the action. The checks run from access to
    // current row to payment and status to the user's confirmation, and the record isn't touched
    // before all have passed. An open edit is refused, so its pending changes can't be saved
    // together with the cancellation.
    const bool sarvek = ComportamentoDebiteDaInstalacao(core::datamGer().instalacao()).apagarSarvek;
    if (!core::VerificaAcesso(s(sarvek ? core::access::DebiteApagarSarvek : core::access::DebiteApagar))) return;
    if (!m_registro.isActive() || m_registro.isEmpty() || m_registro.isEditing()) return;
    // The result is both the verdict and the key of the message: Nenhuma lets the action go on,
    // another value picks the text of the warning.
    const RecusaCancelamentoDebite recusa =
        VerificaCancelamentoDebite(texto(m_registro.value(s("DebPago"))), m_registro.value(s("Status")).toInt());
    if (recusa != RecusaCancelamentoDebite::Nenhuma) {
        ui::warning(MensagemRecusaCancelamentoDebite(recusa));
        return;
    }
    if (!ui::confirm(s("Deseja realmente cancelar o debite selecionado ?"), s("Cancelar"), ui::PromptKind::Warning)) return;
    m_registro.edit();
    // No choice, so that the save keeps status 3.
    dados->mostraAguardando(dados->rdgAguarDocumento->isVisible(), std::nullopt);
    // The new history is built from the old one plus user and time, so earlier entries reach the
    // rule as its input. It is written in the same edit as the status, so one save carries both.
    m_registro.setValue(s("Hist"), HistoricoCancelamentoDebite(texto(m_registro.value(s("Hist"))), core::session().userCode,
                                                               QDateTime::currentDateTime()));
    // Cancelling is a change of status: the row is edited and saved, not deleted.
    m_registro.setValue(s("Status"), 3);
    // When the save fails and the edit is still open, cancel() drops the new status and history.
    // That cancel() fires beforeCancel, so the flag is raised around it; without it
    // auditaAbandono() would record an edit abandoned by the user, which this is not.
    if (!core::SalvaDataSet(m_registro, s("Rirod_Debite"))) {
        m_semAuditoriaAbandono = true;
        if (m_registro.isEditing()) m_registro.cancel();
        m_semAuditoriaAbandono = false;
        return;
    }
    db::Database base = m_registro.database();
    // Reached after a successful save, so a failed cancellation leaves no such audit row. The
    // amount recorded here is the client total ValorT, while auditaAbandono() records Valor_Adv.
    core::GravaSegNaConexao(base, core::session().userCode, s("TDebite"), s("Cancelar"), texto(m_registro.value(s("Numero"))),
                            texto(m_registro.value(s("Advogado"))), texto(m_registro.value(s("Cliente"))),
                            Currency::fromVariant(m_registro.value(s("ValorT"))));
    ui::information(s("Debite cancelado com sucesso !"));
}

// Collects the eligible rows of the current list, hands them to the selection window and then
// searches again.
void TForm_Debite::aguardDocumentoClick()
{
    if (!core::VerificaAcesso(s(core::access::DebiteAguardandoDocumento))) return;
    QList<LinhaSelecaoDebite> linhas;
    // The status table is fetched once and serves the caption of each row in the loop.
    const QList<core::StatusDebite> tabela = core::datamGer().statusDebite();
    // The listed rows, read without moving the current one.
    for (int i = 0; m_registro.isActive() && i < m_registro.recordCount(); ++i) {
        const int status = m_registro.valueAt(i, s("Status")).toInt();
        // The same rule decides in atualizaPainelRegistro() whether the waiting option appears, so
        // the window and the panel agree on which statuses take part.
        if (!ListadoAguardandoDocumento(status)) continue;
        // Date and amount are passed as display text, for instance 05/03/2024; the status goes
        // along both as caption and as number.
        linhas << LinhaSelecaoDebite{texto(m_registro.valueAt(i, s("Numero"))), texto(m_registro.valueAt(i, s("Cli_Ext"))),
                                     m_registro.valueAt(i, s("Data")).toDate().toString(s("dd/MM/yyyy")),
                                     core::FormataDecimais(2, true, Currency::fromVariant(m_registro.valueAt(i, s("ValorT"))).toDouble()),
                                     LegendaStatusDebite(tabela, status), status};
    }
    TelaSelecaoDebites* selecao = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_Faturamento_Debite_Selecionar"), this, selecao);
    // selecao is usable once w is known to be set. Without a window the method ends here and the
    // list isn't searched again.
    if (!w) return;
    selecao->preparaAlteracaoStatus(linhas);
    ui_common::showModal(w);
    // The status table is reloaded before the search, because the calculated Status_ext column
    // takes its captions from it. Both calls run whatever the user did in the window.
    core::datamGer().IniciaStatusDebite();
    procuraClick();
}

// Opens the documents of the current expense; a row that has no number yet has nothing to look
// them up by.
void TForm_Debite::gedClick()
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    const QString numero = texto(m_registro.value(s("Numero")));
    if (numero.isEmpty()) return;
    // The tooltip doubles as the key of the last count. After a refresh it holds, say, "1234";
    // replacing it with "GED" makes the next atualizaPainelRegistro() outside an edit see a
    // difference and count again, so documents added meanwhile show up.
    BtGED->setToolTip(s("GED"));
    ui_common::AbreGED(kDonoGedDebite, numero);
}

void TForm_Debite::visualizaGedClick()
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    ui_common::TelaGedVisualizaArquivo* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_GED_Visualiza_Arquivo"), this, tela);
    if (!w) return;
    // The viewer gets its owner and number before it is shown, since showModal() is the last step
    // here.
    tela->inicia(kDonoGedDebite, texto(m_registro.value(s("Numero"))));
    ui_common::showModal(w);
}

// The thirteen controls off while several rows are chosen.
void TForm_Debite::aplicaMultiSelecao()
{
    // The state table does not drive these three: back on with the single choice.
    for (QWidget* c : std::initializer_list<QWidget*>{BtRevisar, BtListagem, pesquisa->BtProcura}) c->setEnabled(!m_multiSelecao);
    // With a single choice the other ten controls keep the state they were given before. In
    // multi-selection the loop below overrides that state, so this must run after whatever enables
    // the buttons; in the opposite order they would come back on.
    if (!m_multiSelecao) return;
    for (QWidget* c : std::initializer_list<QWidget*>{BtOk, BtCancelar, BtGravar, BtApagar, BtRevisar, BtEditar, BtInserir, BtGED,
                                                      BtListagem, dados, pesquisa->BtProcura, BtCancelarDebite,
                                                      BtAguardDocumento})
        c->setEnabled(false);
}

// ---------------------------------------------------------------- record panel

void TForm_Debite::atualizaPainelRegistro()
{
    // Brings the panel in line with the current row. The first part also runs during an edit; what
    // would overwrite the user's pending choices comes after the return below.
    const bool editando = m_registro.isEditing();
    const bool comLinha = m_registro.isActive() && !m_registro.isEmpty();
    // clienteSaiu() may highlight the panel while an expense is being inserted, so the highlight
    // is removed just outside an edit.
    if (!editando) core::DestacaPainel(dados, false, core::datamGer().instalacao());
    // Without a row the status is -1, which matches none of the statuses tested below.
    const int status = comLinha ? m_registro.value(s("Status")).toInt() : -1;
    if (comLinha) {
        preencheSolicitantes(texto(m_registro.value(s("Cliente"))).trimmed());
        // Status 2 enables the box and ticks it. Status 0 enables it unticked, provided the user
        // has the access, which is asked for that status alone. Status 3, for instance, leaves it
        // disabled and unticked.
        dados->chkNaoCobrar->setEnabled(status == 2 || (status == 0 && core::VerificaAcesso(s(core::access::DebiteAguardandoDocumento), false)));
        dados->mostraNaoCobrar(status == 2);
        dados->edtCliente->setEnabled(true);
        dados->spCliente->setEnabled(true);
    }
    // Depends on the session and not on the row, so limpaUnidade() checks for itself that there is
    // a row with a unit to clear.
    dados->btnLimpaUnidade->setEnabled(core::session().allUnits);
    // During an edit the waiting choice and the reference state belong to the user's work;
    // refreshing them here would lose the choice or the comparison that clears the city.
    if (editando) return;
    dados->mostraAguardando(comLinha && ListadoAguardandoDocumento(status), status == 4);
    const QString numero = comLinha ? texto(m_registro.value(s("Numero"))) : QString();
    // The documents are counted again when the number differs from the one kept in the tooltip, so
    // repeated refreshes of one expense cost no new count. Without a row the caption falls back to
    // the bare "GED ".
    if (numero != BtGED->toolTip()) {
        BtGED->setText(s("GED ") + (numero.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, numero, kDonoGedDebite)));
        BtGED->setToolTip(numero);
    }
    // Sets the reference that the state combo compares with when the user next picks a state.
    m_ufAnterior = comLinha ? texto(m_registro.value(s("UF"))) : QString();
}

// ---------------------------------------------------------------- pickers

void TForm_Debite::escolheCliente()
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    const QString atual = texto(m_registro.value(s("Cliente")));
    const std::optional<QString> escolhido = ui_common::escolheCliente(atual, inserindo());
    // A dismissed picker and the client already in place both return before edit(), so looking
    // without changing leaves the record untouched.
    if (!escolhido || *escolhido == atual) return;
    if (!m_registro.isEditing()) m_registro.edit();
    m_registro.setValue(s("Cliente"), *escolhido);
    // The client was set from code, not by leaving the field, so its reactions (notices,
    // requesters, sector, name) are started by hand.
    clienteSaiu();
    if (dados->edtCliente->isEnabled()) dados->edtCliente->setFocus();
}

// Picks a folder, takes over its client data and then runs the same reaction as a typed folder.
void TForm_Debite::escolhePasta()
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    const QString cliente = texto(m_registro.value(s("Cliente"))).trimmed();
    // Where the profile rule is on, a folder can't be picked before the client. The client picker
    // opens instead and this call ends, so the user asks for the folder again afterwards.
    if (cliente.isEmpty() && core::RegraPerfilCliente()) {
        ui::warning(s("Favor selecionar o cliente primeiro."));
        escolheCliente();
        return;
    }
    ui_common::PedidoSeletor p;
    p.operacao = s("IniciaPastaFiltro");
    p.argumento = cliente;
    p.texto = s("FiltrarStatusPasta");
    const std::optional<QString> pasta = ui_common::escolheCodigos(p);
    if (!pasta || pasta->trimmed().isEmpty()) return;
    if (!m_registro.isEditing()) m_registro.edit();
    m_registro.setValue(s("Pasta"), pasta->trimmed());
    db::Database base = m_registro.database();
    // A folder that is found replaces cpf, client and account, even if they were filled. One that
    // isn't found keeps them and just the folder code changes.
    if (const std::optional<PastaDebite> f = LePastaDebite(base, pasta->trimmed())) {
        m_registro.setValue(s("cpf"), f->refCliente);
        m_registro.setValue(s("Cliente"), f->cliente);
        m_registro.setValue(s("PRConta"), f->prConta);
    }
    // pastaDigitada() reads the code from edtPasta, not from the record, so it has to come after
    // Pasta is set.
    pastaDigitada();
    dados->edtPasta->setFocus();
}

void TForm_Debite::escolheConta()
{
    if (!m_registro.isActive() || m_registro.isEmpty()) return;
    core::TDatam_Ger& dm = core::datamGer();
    // This parameter turns the order round: the account may be chosen with no client, and the
    // client is then derived from the account.
    const bool contaAntes = dm.LeParametroLogico(s("PesquisarCtaIdentAntesCliente"));
    const QString cliente = texto(m_registro.value(s("Cliente"))).trimmed();
    if (cliente.isEmpty() && !contaAntes) {
        ui::warning(s("É necessário selecionar um cliente"));
        return;
    }
    ui_common::PedidoSeletor p;
    p.operacao = s("IniciaConFTDebite");
    p.argumento = cliente;
    p.texto = texto(m_registro.value(s("Setor")));
    // The limit to active accounts applies to new expenses; on an existing one inactive accounts
    // can still be chosen.
    p.somenteAtivos = dm.sistemaLogico(s("ApenasContasAtivas")) && inserindo();
    const std::optional<QString> conta = ui_common::escolheCodigos(p);
    if (!conta || conta->trimmed().isEmpty()) return;
    if (!m_registro.isEditing()) m_registro.edit();
    m_registro.setValue(s("PRConta"), conta->trimmed());
    if (contaAntes && cliente.isEmpty()) {
        db::Database base = m_registro.database();
        // No owner leaves the client blank, since value(0) of an empty list is an empty string. A
        // single owner is taken without asking. With two, say 10 and 25, the user chooses, and
        // dismissing that picker leaves the client as it was.
        const QStringList donos = core::ClientesDaConta(base, conta->trimmed());
        QString escolhido = donos.value(0);
        if (donos.size() > 1)
            escolhido = ui_common::escolheCodigo(s("IniciaCliAtivosPRConta"), QString(), core::TextoClientesDaConta(donos));
        if (!escolhido.trimmed().isEmpty()) {
            m_registro.setValue(s("Cliente"), escolhido.trimmed());
            clienteSaiu();
        }
    }
    // Comes last because the sector lookup needs client and account together; run before the
    // client was filled in above, it would find that half missing.
    contaSaiu();
}

// Clearing a set unit saves the expense at once.
void TForm_Debite::limpaUnidade()
{
    if (!core::session().allUnits || !m_registro.isActive() || m_registro.isEmpty()) return;
    // A blank unit returns here, so the click neither opens an edit nor saves.
    if (texto(m_registro.value(s("Unidade"))).trimmed().isEmpty()) return;
    if (!m_registro.isEditing()) m_registro.edit();
    m_registro.setValue(s("Unidade"), QVariant());
    // The whole record is saved: if an edit was already open, its other changes go in as well.
    salvaDebite();
}

// ---------------------------------------------------------------- values

void TForm_Debite::calculaValorDebite()
{
    // Outside an edit nothing is recalculated, so leaving a field while browsing doesn't change
    // the row. Both totals come from one rule call and are written together.
    if (!m_registro.isEditing()) return;
    const TotaisDebite t = CalculaTotaisDebite(Currency::fromVariant(m_registro.value(s("Quantidade"))),
                                               Currency::fromVariant(m_registro.value(s("ValorUnitario_Adv"))),
                                               Currency::fromVariant(m_registro.value(s("ValorUnitarioCliente"))));
    m_registro.setValue(s("Valor_Adv"), t.valorAdv.toVariant());
    m_registro.setValue(s("ValorT"), t.valorT.toVariant());
}

// Called when either unit value is left; doAdvogado tells which one and so the direction of the
// copy. With 50,00 for the lawyer and 40,00 for the client, leaving the lawyer's field makes both
// 50,00, and leaving the client's makes both 40,00. The copy precedes the totals, which read both
// fields; without the copying behaviour they are still recalculated.
void TForm_Debite::copiaValor(bool doAdvogado)
{
    if (!m_registro.isEditing()) return;
    if (ComportamentoDebiteDaInstalacao(core::datamGer().instalacao()).copiaValoresAoSair) {
        if (doAdvogado) m_registro.setValue(s("ValorUnitarioCliente"), m_registro.value(s("ValorUnitario_Adv")));
        else m_registro.setValue(s("ValorUnitario_Adv"), m_registro.value(s("ValorUnitarioCliente")));
    }
    calculaValorDebite();
}

// ---------------------------------------------------------------- abandoned edits

void TForm_Debite::auditaAbandono()
{
    // Set by cancelarDebiteClick() while it drops its own failed edit.
    if (m_semAuditoriaAbandono) return;
    db::Database base = m_registro.database();
    // A mandatory expense given up has its own record instead of the "Alt.Cance" row. Moving the
    // mode to Concluido makes this happen once: a later cancel takes the ordinary path below.
    if (m_modo == ModoDebiteObrigatorio::Aguardando) {
        gravaCancelObrigatorio();
        m_modo = ModoDebiteObrigatorio::Concluido;
        // The notice is optional and may be unset, and it is skipped when m_fechamentoFeito is
        // already true.
        if (!m_fechamentoFeito && m_avisos.gravadaOuCancelada) m_avisos.gravadaOuCancelada();
        return;
    }
    core::GravaSegNaConexao(base, core::session().userCode, s("TDebite"), s("Alt.Cance"), texto(m_registro.value(s("Numero"))),
                            texto(m_registro.value(s("Advogado"))), texto(m_registro.value(s("Cliente"))),
                            Currency::fromVariant(m_registro.value(s("Valor_Adv"))));
}

} // namespace lavrix::expenses
