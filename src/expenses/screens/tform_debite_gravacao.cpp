// The expense screen's edit start and save: the record set's beforeEdit
// (access, silent refusals, the payment and status lock), afterEdit (the
// audit row, the client remembered), beforePost (the save rules of
// rules/gravacaodebite.h over the record's values) and afterWrite (the
// audit row with the written number), and what follows a save (the
// document reminder of a new expense, the search on the saved expense).
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/concorrencia.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/lancadorgedregistro.h"
#include "core/session.h"
#include "expenses/rules/debite.h"
#include "expenses/rules/edicaodebite.h"
#include "expenses/rules/gravacaodebite.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/paineldadosintegracaodebite.h"
#include "expenses/screens/tform_debite.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

// Passed to the concurrent-change check in antesDeGravar. It tells the user to cancel, because
// cancelling is what reloads the other user's values.
const QString kLeadConcorrenciaDebite = QStringLiteral(
    "Este debite foi alterado por outro usuário e a sua alteração não será gravada. Clique no botão cancelar para "
    "recarregar as alterações.");

bool acessoGravacaoDebite(const char* codigo) { return core::VerificaAcesso(s(codigo), false); }

void mostraRecusaDebite(ui::PromptKind tipo, const QString& texto)
{
    if (tipo == ui::PromptKind::Information) ui::information(texto);
    else if (tipo == ui::PromptKind::Error) ui::error(texto);
    else ui::warning(texto);
}

// Every amount of the record goes through here, so the save rules and the audit row both work on
// Currency and not on the raw column value.
Currency moedaDoRegistro(const db::RecordSet& rs, const char* campo) { return Currency::fromVariant(rs.value(s(campo))); }

} // namespace

// Hooks the screen into the record set's edit and post. The lock parameter is read once, here, so
// this form keeps that answer for every later edit, while the parameters used in antesDeGravar are
// read again at each save.
void TForm_Debite::ligaGravacao()
{
    m_bloqueiaEdicao = core::datamGer().LeParametroLogico(s("BloqueiaEdicaoDebite"));
    m_registro.beforeEdit = [this](db::RecordSet&) { antesDeEditar(); };
    m_registro.afterEdit = [this](db::RecordSet&) { aposEditar(); };
    m_registro.beforePost = [this](db::RecordSet&) { antesDeGravar(); };
    m_registro.afterWrite = [this](db::RecordSet& rs) {
        // The snapshot is taken again after the write, so the audit row carries the completed
        // values. The number is then taken from the written record set, and the row goes in over
        // that record set's own connection.
        DebiteEmGravacao d = leDebiteEmGravacao();
        d.numero = rs.value(s("Numero")).toInt();
        db::Database base = rs.database();
        AuditaGravacaoDebite(base, core::session().userCode, d);
    };
}

// Gathers the record's state and the user's rights, lets VerificaInicioEdicaoDebite decide, and
// turns any outcome but Permitida into ui::Abort. The throw is what keeps the record set from
// entering edit. Only Bloqueada brings its message here; other refusals leave this method without
// one.
void TForm_Debite::antesDeEditar()
{
    core::TDatam_Ger& dm = core::datamGer();
    PedidoInicioEdicao p;
    p.registro.status = m_registro.value(s("Status")).toInt();
    p.registro.debPago = texto(m_registro.value(s("DebPago")));
    // The comparison ignores case, so a record stored under "ANA" still counts as created by the
    // user "ana".
    p.registro.criador = texto(m_registro.value(s("Usuario"))).compare(core::session().userCode, Qt::CaseInsensitive) == 0;
    p.registro.acessoTodos = acessoGravacaoDebite(core::access::DebiteRegistroTodos);
    p.registro.segAlta = dm.sistemaLogico(s("Seg_Alta"));
    p.registro.acessoPagos = acessoGravacaoDebite(core::access::DebitePagoSegAlta);
    p.bloqueiaEdicao = m_bloqueiaEdicao;
    p.legendaStatus = LegendaStatusDebite(dm.statusDebite(), p.registro.status);
    // Handed over as a function and not as a value, so the right is asked only if and when the
    // rule reaches that question. Unlike the other checks here, it calls VerificaAcesso without
    // the false argument.
    p.acessoAlterar = [] { return core::VerificaAcesso(s(core::access::DebiteAlterar)); };
    const InicioEdicaoDebite r = VerificaInicioEdicaoDebite(p);
    if (r.desfecho == DesfechoInicioEdicao::Bloqueada) ui::warning(r.mensagem);
    if (r.desfecho != DesfechoInicioEdicao::Permitida) throw ui::Abort();
    // Kept for the save, where it becomes revisadoAoEditar. It comes after the throw, so a refused
    // edit does not overwrite what an earlier one stored.
    sessaoDebite().revisadoAoEditar = m_registro.value(s("Revisado_DB")).toInt() == 1;
}

void TForm_Debite::aposEditar()
{
    db::Database base = m_registro.database();
    // Runs when the edit has just begun, so the lawyer, client and amount in this audit row are
    // those from before the user's changes.
    core::GravaSegNaConexao(base, core::session().userCode, s("TDebite"), s("Alterar"), texto(m_registro.value(s("Numero"))),
                            texto(m_registro.value(s("Advogado"))), texto(m_registro.value(s("Cliente"))),
                            moedaDoRegistro(m_registro, "Valor_Adv"));
    sessaoDebite().clienteAoEditar = texto(m_registro.value(s("Cliente")));
}

// Copies the record into the plain structure the rules work on. Only the no-charge mark comes from
// the screen's check box; all else comes from the record. The fields ending in Lido take oldValue,
// so the rules can compare what was read with what is about to be written. Both antesDeGravar and
// the afterWrite hook use it.
DebiteEmGravacao TForm_Debite::leDebiteEmGravacao() const
{
    const db::RecordSet& r = m_registro;
    const auto t = [&r](const char* campo) { return texto(r.value(s(campo))); };
    DebiteEmGravacao d;
    d.inserindo = r.state() == db::DataSetState::Insert;
    d.numero = r.value(s("Numero")).toInt();
    d.data = r.fieldByName(s("Data")).asDate();
    d.cliente = t("Cliente");
    d.pasta = t("Pasta");
    d.advogado = t("Advogado");
    d.tipoDeb = t("TipoDeb");
    // A blank or spaces-only type counts as "D", and " R " becomes "R". This happens in the copy
    // alone: Tipo is not among the values antesDeGravar puts back into the record.
    d.tipo = t("Tipo").trimmed().isEmpty() ? s("D") : t("Tipo").trimmed();
    d.setor = t("Setor");
    d.unidade = t("Unidade");
    d.uf = t("UF");
    d.prConta = t("PRConta");
    d.solicitante = t("Solicitante");
    d.moeda = t("moeda");
    // toInt would turn a null city into 0, so a null is left at the structure's default.
    if (!r.value(s("DBT_CPT_ID")).isNull()) d.cidade = r.value(s("DBT_CPT_ID")).toInt();
    d.quantidade = moedaDoRegistro(r, "Quantidade");
    d.unitarioAdv = moedaDoRegistro(r, "ValorUnitario_Adv");
    d.valorAdv = moedaDoRegistro(r, "Valor_Adv");
    d.unitarioCliente = moedaDoRegistro(r, "ValorUnitarioCliente");
    d.valorT = moedaDoRegistro(r, "ValorT");
    d.status = r.value(s("Status")).toInt();
    d.naoCobrar = dados->chkNaoCobrar->isChecked();
    d.revisado = r.value(s("Revisado_DB")).toInt() == 1;
    d.hist = t("Hist");
    d.prContaLido = texto(r.fieldByName(s("PRConta")).oldValue());
    d.statusLido = r.fieldByName(s("Status")).oldValue().toInt();
    d.unitarioAdvLido = Currency::fromVariant(r.fieldByName(s("ValorUnitario_Adv")).oldValue());
    return d;
}

// Builds the record copy and the surroundings the rules need, then runs them.
// VerificaGravacaoDebite can both refuse the save and complete the copy, which is why the values
// are written back afterwards. A refusal leaves by ui::Abort, before any of those values reach the
// record.
void TForm_Debite::antesDeGravar()
{
    core::TDatam_Ger& dm = core::datamGer();
    DebiteEmGravacao d = leDebiteEmGravacao();
    AmbienteGravacaoDebite a;
    a.instalacao = dm.instalacao();
    a.login = core::session().userCode;
    a.integracao = m_integracao;
    if (m_integracao) {
        a.legendaCliente = m_layout.legendaCliente;
        a.legendaConta = m_layout.legendaConta;
        a.legendaTipo = m_layout.legendaTipo;
    }
    a.acesso = [](const char* codigo) { return acessoGravacaoDebite(codigo); };
    a.naoPermitirDataRetro = dm.LeParametroLogico(s("NaoPermitirDebiteDataRetro"));
    a.bloqueioGeral = dm.LeParametroLogico(s("BloqueioGeralDataRetroativa"));
    a.moedaVisivel = m_conversao.multiplasMoedas;
    a.obrigaUnidade = dm.sistemaLogico(s("obriga_unidade"));
    a.permiteSemPasta = dm.sistemaLogico(s("Permite_Deb_NOID"));
    a.prContaSetor = dm.sistemaLogico(s("PRCONTA_SETOR"));
    a.forcaContrato = dm.sistemaLogico(s("Forca_cumprimento_Contr"));
    // With no state chosen in the box, ufEscolhida stays unset, so the rules can tell "nothing
    // chosen" from a chosen value.
    const QString uf = dados->cbUF->currentIndex() >= 0 ? dados->cbUF->currentText().trimmed() : QString();
    if (!uf.isEmpty()) a.ufEscolhida = uf;
    a.contaEscolhida = dadosIntegracao->cbConta->currentIndex() >= 0;
    a.clienteAoEditar = sessaoDebite().clienteAoEditar;
    a.revisadoAoEditar = sessaoDebite().revisadoAoEditar;
    // A new expense has no stored row that another user could have changed, so the check is for
    // edits alone.
    if (!d.inserindo)
        core::VerificaAlteracaoConcorrente(m_registro, s("Rirod_Debite"), s("Numero"), a.alteracaoConcorrente, true, false,
                                           kLeadConcorrenciaDebite, d.numero);
    a.faltasFormulario = ui_common::FaltasCamposObrigatorios(this, &m_registro, s("Debite"));
    // isHidden asks whether the widget itself was hidden. isVisible would also be false when its
    // tab is not the current one, and the answer would then depend on the tab on show.
    a.aguardandoVisivel = !dados->rdgAguarDocumento->isHidden();
    a.aguardando = dados->aguardando();
    a.agora = QDateTime::currentDateTime();

    db::Database base = m_registro.database();
    if (const std::optional<FalhaGravacaoDebite> f = VerificaGravacaoDebite(base, d, a)) {
        if (!f->mensagem.isEmpty()) mostraRecusaDebite(f->tipo, f->mensagem);
        if (f->foco == FocoGravacaoDebite::Cliente) {
            // The tab comes forward first, so the field that takes the focus is one the user can
            // see.
            PageControl1->setCurrentWidget(abaDadosEmUso());
            (m_integracao ? dadosIntegracao->edtCliente : dados->edtCliente)->setFocus();
        } else if (f->foco == FocoGravacaoDebite::Moeda) {
            dados->cbMoeda->setFocus();
        }
        // The cancel is only noted here, because the post is still running. salvaDebite carries it
        // out once SalvaDataSet has returned.
        m_cancelaAposRecusa = f->cancelaEdicao;
        throw ui::Abort();
    }
    // The completed values go into the record.
    const auto poe = [this](const char* campo, const QVariant& v) { m_registro.setValue(s(campo), v); };
    // Empty text is stored as null for the four columns below that use it. Hist is written as it
    // stands.
    const auto textoOuNulo = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    poe("UF", textoOuNulo(d.uf));
    poe("PRConta", textoOuNulo(d.prConta));
    poe("Setor", textoOuNulo(d.setor));
    poe("Solicitante", textoOuNulo(d.solicitante));
    poe("Quantidade", d.quantidade.toVariant());
    poe("ValorUnitario_Adv", d.unitarioAdv.toVariant());
    poe("Valor_Adv", d.valorAdv.toVariant());
    poe("ValorUnitarioCliente", d.unitarioCliente.toVariant());
    poe("ValorT", d.valorT.toVariant());
    poe("Status", d.status);
    poe("Hist", d.hist);
    // The rule wrote the box's history line already; showing it reacts no more.
    if (dados->chkNaoCobrar->isChecked() != d.naoCobrar) dados->mostraNaoCobrar(d.naoCobrar);
    // Remembers the values of the last new expense; saving an edit leaves them alone.
    if (d.inserindo) {
        sessaoDebite().ultimo = {d.data, d.advogado, d.cliente, d.tipoDeb, texto(m_registro.value(s("Obs")))};
    }
}

// Returns true when there was nothing to save or the save went through, false when it was refused
// or failed. Callers can therefore go on after true without asking whether a write took place.
bool TForm_Debite::salvaDebite()
{
    if (!m_registro.isEditing()) return true;
    // Taken before the save, because the post ends the insert state and the document reminder
    // below still needs to know.
    const bool novo = inserindo();
    sessaoDebite().novoRegistro = novo;
    if (novo) core::DefineChaveGravacao(m_registro, s("Numero"));
    // Cleared before each attempt, since antesDeGravar sets it only when a rule refuses. A
    // leftover true would discard the user's typing after an unrelated failure.
    m_cancelaAposRecusa = false;
    if (!core::SalvaDataSet(m_registro, s("Rirod_Debite"))) {
        if (m_cancelaAposRecusa && m_registro.isEditing()) m_registro.cancel();
        m_cancelaAposRecusa = false;
        return false;
    }
    const int salvo = m_registro.value(s("Numero")).toInt();
    m_novoPorInserir = false;
    if (m_modo == ModoDebiteObrigatorio::Aguardando) {
        // The mode moves on before the notice is called, so later saves, or a save started from
        // within the notice, do not send it a second time.
        m_modo = ModoDebiteObrigatorio::Concluido;
        if (m_avisos.gravadaOuCancelada) m_avisos.gravadaOuCancelada();
    }
    const TipoDebite* tipo = dados->tipo(texto(m_registro.value(s("TipoDeb"))));
    if (novo && salvo > 0 && tipo && tipo->alertaGed) {
        ui::warning(s("*** ATENÇÃO ***\r\nFavor inserir o GED do debite."));
        core::LancadorGedRegistro* ged = core::service<core::LancadorGedRegistro>();
        // The document window may outlive this form. The guarded pointer becomes null when the
        // form is destroyed, and the closing callback then does nothing.
        QPointer<TForm_Debite> tela(this);
        // Without the service, or when abre returns false, control falls through to the search
        // below. Only a window that did open puts the search off until it closes.
        if (!ged) {
            ui_common::tellNotAvailable();
        } else if (ged->abre(this, s("Debite"), QString::number(salvo), [tela, salvo] {
                       if (tela) ui::executa(tela, [tela, salvo] { tela->procuraGravado(salvo); });
                   })) {
            return true; // the search follows when the document window closes
        }
    }
    procuraGravado(salvo);
    return true;
}

// Adds the number to the saved ones and searches again. Saving expense 812 twice keeps a single
// 812 in m_salvos, and a number of zero or less is ignored.
void TForm_Debite::procuraGravado(int numero)
{
    if (numero <= 0) return;
    if (!m_salvos.contains(numero)) m_salvos << numero;
    m_numeroLembrado = numero;
    pesquisaDebite();
}

} // namespace lavrix::expenses
