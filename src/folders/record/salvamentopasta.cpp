/*
 * Carries a folder save from the button to the repositioned record. grava tests the key and the
 * access right, then posts the record, whose events call antesGravar, aposEscrever and aposGravar
 * in that order. The check in antesGravar fills m_pend, and the two later steps act on it, so it
 * has to stay unchanged between them. An exception in aposEscrever undoes the row, while
 * aposGravar works on a row already stored. Errors of the write end in trataErro, which picks the
 * message by kind.
 */
#include "folders/record/salvamentopasta.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/fieldaudit.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/sincronizacaopastas.h"
#include "core/session.h"
#include "folders/data/dadospasta.h"
#include "folders/record/apoioregistropasta.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/tpastas.h"
#include "folders/record/verificacaogravacaopasta.h"
#include "folders/rules/statuspasta.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::folders {

using ::lavrix::text::texto;
using db::DataSetState;

void SalvamentoPasta::antesGravar()
{
    // When the check is skipped, m_pend keeps the content of the try before, and the later steps
    // still use it.
    if (!m_semVerificacao) VerificacaoGravacaoPasta(m_pasta, m_pend).executa();
}

// Runs before the write and takes the blocked and closed marks from the status values as they
// stand on the record, including unsaved changes.
void SalvamentoPasta::preparaGravacao()
{
    m_pasta.estado.pastaBloqueada = statusBloqueado(texto(m_pasta.value(QStringLiteral("Status"))));
    m_pasta.estado.processoEncerrado = processoEncerrado(texto(m_pasta.value(QStringLiteral("StatusPrc"))));
    core::DefineChaveGravacao(m_pasta, QStringLiteral("id_pasta"));
}

// Runs with the row written but its transaction still open, so the physical folder, the detach and
// the queued mail are stored or undone together with the folder.
void SalvamentoPasta::aposEscrever()
{
    PendenciasGravacaoPasta& pend = m_pend;
    db::Database db = m_pasta.database();
    const QString codigo = texto(m_pasta.value(QStringLiteral("Codigo_Comp")));
    // The first physical folder of a new folder.
    if (m_pasta.state() == DataSetState::Insert && m_pasta.estado.pastaNova)
        dados::inserePastaFisicaInicial(db, codigo, m_pasta.estado.descricaoSetorNova);
    // The monitoring rule of the folder.
    if (ganchosPasta().AtualizaRegraVigilo) ganchosPasta().AtualizaRegraVigilo(m_pasta, db);
    // The synchronised folder leaves the synchronisation.
    if (pend.desvincula) {
        // The service may not be registered. The null is turned into an error inside the try, so
        // that the wait notice is closed by the same catch as other failures.
        core::SincronizacaoPastas* sync = core::service<core::SincronizacaoPastas>();
        emit m_pasta.esperaIniciada(QStringLiteral("ATUALIZANDO REGRAS DO Lavsync....."));
        try {
            if (!sync) throw ErroGravacaoPasta(QStringLiteral("Não foi possível executar a alteração do advogado !"));
            sync->desvinculaPasta(db, pend.idPasta, pend.advogado);
        } catch (const db::DbError& e) {
            emit m_pasta.esperaEncerrada(QStringLiteral("Fechando..."));
            // A lost connection keeps its type, so that trataErro can hand it to the network
            // handling. The other failures of the detach become one message for the user.
            if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
            throw ErroGravacaoPasta(QStringLiteral("Não foi possível executar a alteração do advogado !"));
        } catch (const ErroGravacaoPasta&) {
            emit m_pasta.esperaEncerrada(QStringLiteral("Fechando..."));
            throw;
        } catch (const std::exception&) {
            emit m_pasta.esperaEncerrada(QStringLiteral("Fechando..."));
            throw ErroGravacaoPasta(QStringLiteral("Não foi possível executar a alteração do advogado !"));
        }
        emit m_pasta.esperaEncerrada(QStringLiteral("Fechando..."));
    }
    // The contract-limit mail, queued with the folder.
    if (!pend.destinatarios.isEmpty())
        dados::enfileiraAvisoPasta(db, {pend.destinatarios, QStringLiteral("Limite de pastas por contrato atingido"),
                                        pend.mensagem, core::session().userCode, pend.identificacao,
                                        pend.codigoConfig});
}

// The audit rows come first because they need ultimoCodigoGravado and marcaInsercao, which the
// following steps clear.
void SalvamentoPasta::aposGravar()
{
    PendenciasGravacaoPasta& pend = m_pend;
    for (const PendenciasGravacaoPasta::Auditoria& a : std::as_const(pend.auditorias))
        apoio::audita(a.arquivo, a.operacao, a.par1, a.par2, a.cliente);
    // The phase audit gets "I" for a folder being inserted and "A" for a changed one.
    if (pend.faseAlterada)
        core::AuditaCampo(pend.faseAntiga, pend.faseNova, QStringLiteral("Rirod_Pastas"),
                          pend.inserindo ? QStringLiteral("I") : QStringLiteral("A"), core::session().userCode,
                          QStringLiteral("Fase Projeto"), pend.codigo);
    // 1.
    if (m_pasta.estado.marcaInsercao == QLatin1String("Insert"))
        apoio::audita(QStringLiteral("TPastas"), QStringLiteral("Inserir"), m_pasta.estado.ultimoCodigoGravado, pend.cliente);
    // Written for inserts and edits alike, so a new folder leaves two rows here, "Inserir" and
    // "Gravar".
    apoio::audita(QStringLiteral("TPastas"), QStringLiteral("Gravar"), m_pasta.estado.ultimoCodigoGravado, pend.cliente);
    // 2. The last inserted folders are listed by the search.
    if (m_pasta.estado.marcaInsercao == QLatin1String("Insert") && m_pasta.tela().exibeUltimasInseridas())
        m_pasta.estado.ultimoCodigoGravado.clear();
    m_pasta.estado.marcaInsercao.clear();
    // 3.
    const QString codigo = m_pasta.estado.ultimoCodigoGravado;
    // The saved folder is not among the loaded rows, so its key is handed to the exact-number
    // field for the search to find it.
    if (m_pasta.isEmpty() && !codigo.isEmpty()) {
        emit m_pasta.numeroPastaExatoDefinido(codigo);
        if (!m_pasta.tela().pesquisaVisivel()) emit m_pasta.pesquisaDetalhadaPedida();
    }
    // 4. Back to the saved folder, through the search when needed.
    if (codigo.isEmpty() || !m_pasta.locate(QStringLiteral("Codigo_Comp"), codigo, db::RecordSet::CaseInsensitive)) {
        // Also reached when codigo was cleared above for the list of last inserted folders. Then
        // there is no key to locate, and the search shows the list.
        emit m_pasta.pesquisaPedida();
        // Without a screen the search is the folder itself.
        if (!m_pasta.temTela() && !pend.codigo.isEmpty()) m_pasta.abrePasta(pend.codigo);
    }
    // 6.
    if (!codigo.isEmpty()) m_pasta.locate(QStringLiteral("Codigo_Comp"), codigo, db::RecordSet::CaseInsensitive);
    // Emptied last, so that the key of this save is not taken for that of the next one.
    m_pasta.estado.ultimoCodigoGravado.clear();
    m_pasta.informaQuantidade(m_pasta.recordCount());
    emit m_pasta.obrigatoriosPainelRestaurados();
    emit m_pasta.acoesWorkflowExpiradas();
}

// The order matters: the specific kinds are tested first and the general message at the end takes
// what is left. A save refused with ui::Abort ends without a message.
void SalvamentoPasta::trataErro(const std::exception& e)
{
    if (dynamic_cast<const ui::Abort*>(&e)) return;
    if (const auto* proprio = dynamic_cast<const ErroGravacaoPasta*>(&e)) {
        ui::error(proprio->texto());
        return;
    }
    // True means the network handling has dealt with the error, so no second message follows.
    if (core::TrataErroRede(nullptr, e)) return;
    // Reached by the ordinary save when another user stores the key between the test in grava and
    // the write. The numbered save keeps this kind for its own retry while the record is in
    // insert.
    if (const auto* dbe = dynamic_cast<const db::DbError*>(&e); dbe && dbe->kind() == db::ErrorKind::UniqueViolation) {
        ui::warning(QStringLiteral("O código desta pasta já está sendo utilizado em outra pasta. Gere outro código e "
                                   "tente gravar novamente."));
        return;
    }
    if (dynamic_cast<const db::RecordNotFound*>(&e)) {
        ui::error(QStringLiteral("Essa pasta foi alterada por outro usuário antes de você. Cancele suas alterações, "
                                 "para carregar as mudanças feitas pelo outro usuário e depois faça suas alterações "
                                 "novamente."));
        return;
    }
    ui::error(QStringLiteral("Ocorreu um erro na gravação da pasta. Verifique e tente novamente. Erro: ") +
              ui::exceptionText(e));
}

bool SalvamentoPasta::grava()
{
    // A record that is only being browsed has nothing to save.
    if (!m_pasta.isEditing()) return false;
    db::Database db = m_pasta.database();
    if (m_pasta.state() == DataSetState::Insert) {
        // Built from the two fields and not read from Codigo_Comp, so a code and number typed by
        // hand are tested as they stand.
        const QString chave = texto(m_pasta.value(QStringLiteral("Codigo"))) + QLatin1Char('-') + texto(m_pasta.value(QStringLiteral("Numero")));
        if (ValidaCodigoComp(db, chave)) {
            if (ui::confirm(QStringLiteral("Atenção o código da pasta já está cadastrado no banco de dados !\nDeseja "
                                           "gerar um novo código de pasta automático ?"),
                            QStringLiteral("Código Comp")))
                emit m_pasta.numeracaoPedida();
            // This save ends with either answer. A yes only asks for the numbering by signal, and
            // the user saves again afterwards.
            return false;
        }
    }
    if (!core::acessoPermitido(core::access::PastaIncluir, true)) return false;
    preparaGravacao();
    // Read before the post, because aposGravar may move to another row or reload the record. It
    // serves as the key when the check left none in m_pend.
    const QString codigoAntes = texto(m_pasta.value(QStringLiteral("Codigo_Comp")));
    if (!core::SalvaDataSet(m_pasta, QStringLiteral("Rirod_Pastas"), true,
                            [this](const std::exception& e) { trataErro(e); }))
        return false;
    aposGravarBotao(db, m_pend.codigo.isEmpty() ? codigoAntes : m_pend.codigo);
    return true;
}

void SalvamentoPasta::aposGravarBotao(db::Database& db, const QString& codigo)
{
    // Cleared only now, since aposEscrever needs the mark to create the first physical folder.
    m_pasta.estado.pastaNova = false;
    if (ganchosPasta().AtualizaTitulo) {
        // The folder is already stored, so a failure in this step is reported and the save still
        // counts as done.
        try {
            ganchosPasta().AtualizaTitulo(db, codigo);
        } catch (const std::exception& e) {
            ui::reportException(&m_pasta, e);
        }
    }
    if (m_pasta.isEmpty()) emit m_pasta.pesquisaPedida();
}

} // namespace lavrix::folders
