/*
 * Turns an exception into a user message, a recovery or silence by running it through a numbered
 * list of rules. ErroTratado wraps the exception in an Erro, merges the rules added by
 * registraRegraErro with the fixed table, and calls them in ascending number until one returns
 * Encerra. Several rules can fit the same error, so the order decides which one gets it.
 * Connection trouble goes on to ReconexaoRapida or MostraReconexao, and the flag ConexaoRecuperada
 * carries a successful recovery back to rule 23.
 */
#include "shell/errors/errotratado.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/recusalavrix.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/money/currency.h"
#include "platform/report/render.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/errors/reconectarbd.h"
#include "shell/main/tmain_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <map>
#include <vector>

namespace lavrix::shell {

namespace {

using db::DataSetErrorReason;
using db::ErrorKind;

// What one rule did.
enum class Acao {
    NaoCasa,   // the rule does not apply: try the next
    Encerra,   // handled: the dialog is not shown
    Continua,  // acted, and the classification goes on with the next rule
};

// The exception with the casts to the three common error families done once. It only refers to e
// and local, so it must not outlive the ErroTratado call that builds it. The three pointers point
// into e itself and are null when e is not of that type.
struct Erro {
    const std::exception& e;
    const LocalErro& local;
    QString texto;
    const db::DbError* banco = nullptr;
    const db::DataSetError* registro = nullptr;
    const report::PrinterError* impressora = nullptr;

    // The null test comes first, so a rule may ask for a kind whatever the exception is. A true
    // answer also proves that banco can be dereferenced, which rule 33 relies on.
    bool bancoDoTipo(ErrorKind k) const { return banco && banco->kind() == k; }
    bool registroPor(DataSetErrorReason r) const { return registro && registro->reason() == r; }
    bool impressoraPor(report::PrinterError::Reason r) const { return impressora && impressora->reason() == r; }
};

using Regra = std::function<Acao(const Erro&)>;

void log(const QString& line) { core::GravaLog(QString(), QString(), line); }

TMain_Form* principal() { return TMain_Form::instancia(); }
// Without a main form this flag and the next one read as false.
bool conexaoPerdida() { return principal() && principal()->ConexaoPerdida; }
bool tratarCampoAusente() { return principal() && principal()->TratarCampoAusente; }

// A rule that shows a warning (or an error box) when its test holds.
Regra mensagem(std::function<bool(const Erro&)> teste, QString texto, bool caixaDeErro = false)
{
    // The closure owns the test and the text, because the rule table keeps it long after this call
    // has returned.
    return [teste = std::move(teste), texto = std::move(texto), caixaDeErro](const Erro& erro) {
        if (!teste(erro)) return Acao::NaoCasa;
        if (caixaDeErro) ui::error(texto);
        else ui::warning(texto);
        return Acao::Encerra;
    };
}

Regra registro(DataSetErrorReason r, QString texto, bool caixaDeErro = false)
{
    return mensagem([r](const Erro& erro) { return erro.registroPor(r); }, std::move(texto), caixaDeErro);
}

Regra banco(ErrorKind k, QString texto)
{
    return mensagem([k](const Erro& erro) { return erro.bancoDoTipo(k); }, std::move(texto));
}

Regra impressora(report::PrinterError::Reason r, QString texto, bool caixaDeErro)
{
    return mensagem([r](const Erro& erro) { return erro.impressoraPor(r); }, std::move(texto), caixaDeErro);
}

bool abortoSilencioso(const std::exception& e)
{
    // The pointer form of the cast gives null for other types instead of throwing. Rule 27 uses
    // this to end the classification without a message.
    return dynamic_cast<const ui::Abort*>(&e) != nullptr;
}

// An open case-folder screen with its cancel button enabled has the edit
// cancelled after a database message.
void cancelaEdicaoPasta()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->objectName().contains(QLatin1String("Form_Pastas"))) continue;
        auto* cancelar = w->findChild<QAbstractButton*>(QStringLiteral("bbtCancelar"));
        if (cancelar && cancelar->isEnabled()) {
            // The widget list is a snapshot of raw pointers and the click runs its slots at once,
            // which may delete widgets in that list. Returning straight away keeps the loop from
            // touching them, and it also means that one screen at most is cancelled per message.
            cancelar->click();
            return;
        }
    }
}

// The text a database message shows: from the marker on, its first line
// (the engine appends its context and code on further lines), at most 500
// characters.
QString textoDoMarcador(const Erro& erro)
{
    // The marker stays at the front of the result. A database text "ERROR: MSG-Lavrix->Saldo
    // baixo\nCONTEXT: x" gives "MSG-Lavrix->Saldo baixo"; an empty result means that there is no
    // marker.
    const qsizetype at = erro.texto.indexOf(core::marcadorMensagemLavrix());
    if (at < 0) return {};
    QString t = erro.texto.mid(at);
    // Only database errors are cut to one line; a marked message from any other exception keeps
    // its line breaks.
    if (erro.banco) t = t.section(QLatin1Char('\n'), 0, 0).trimmed();
    return t.left(500);
}

// The fixed rules, built on the first call and shared by later ones. Gaps in the numbers, such as
// 2 or 25, can be filled by registered rules. Three entries take R::Closed, and their order
// matters: 23 swallows one error after a recovery, 24 tries to reconnect, and 43 shows a message.
// A closed data set on a live connection therefore goes through the reopening of 24 and still ends
// with the text of 43.
const std::vector<std::pair<int, Regra>>& regrasFixas()
{
    using R = DataSetErrorReason;
    using P = report::PrinterError::Reason;
    static const std::vector<std::pair<int, Regra>> regras{
        {1,
         [](const Erro& erro) {
             // With TratarCampoAusente off, a missing field is no sign of a lost connection here
             // and goes on to the later rules.
             if (!erro.registroPor(R::FieldNotFound) || !tratarCampoAusente()) return Acao::NaoCasa;
             log(QStringLiteral("DataBaseLostConnectError->Componente:") + erro.local.componenteErro
                 + QStringLiteral(". DataBase Field:") + erro.texto);
             db::Database& db = core::database();
             // The data module is closed while its connection is still open, then the connection
             // itself. A connection that is already down skips both steps.
             if (db.isValid() && db.isOpen()) {
                 core::datamGer().Fecha();
                 db.close();
             }
             ui::FechaMensagem(QStringLiteral("Fechando..."));
             MostraReconexao(erro.local.formulario);
             return Acao::Encerra;
         }},
        {3,
         [](const Erro& erro) {
             // Both names must be empty: a logged user or a database user name is enough to skip
             // this rule. It does not look at the exception at all, so it can act on any error
             // that gets this far.
             if (!core::session().userCode.isEmpty() || !core::database().userName().isEmpty()) return Acao::NaoCasa;
             ui::warning(mensagemUsuarioNaoIdentificado());
             log(QStringLiteral("[") + erro.texto + QStringLiteral(" - Falha tratada pelo sistema ]"));
             if (ambienteErro().encerraPrograma) ambienteErro().encerraPrograma();
             // The default encerraPrograma only asks the event loop to leave and then returns, so
             // the later rules still run. A foreign key violation would show the message of rule 7
             // as well, and the result would then report 7 instead of 3.
             return Acao::Continua;
         }},
        {4, registro(R::InvalidValue, QStringLiteral("Atenção! O valor informado é inválido, verifique."))},
        {5, registro(R::ChangedByOtherUser,
                     QStringLiteral("Esse registro foi alterado por outro usuário antes de você.\nCancele suas "
                                    "alterações, refaça a pesquisa para carregar as mudanças feitas pelo outro usuário "
                                    "e depois faça suas alterações novamente."))},
        {6, registro(R::RowMissing, QStringLiteral("O registro que está tentando salvar foi alterado por outro usuário.\n"
                                                   "Não é possível salvar suas modificações, favor consultar novamente o "
                                                   "registro."))},
        {7, banco(ErrorKind::ForeignKeyViolation,
                  QStringLiteral("Este registro tem referência com outras informações.\nNão é possível executar sua ação."))},
        {8, banco(ErrorKind::Busy, QStringLiteral("A consulta está bloqueada com outro usuário.\nTente novamente."))},
        {9, impressora(P::IndexOutOfRange, QStringLiteral("Impressora fora de alcance."), true)},
        {14, impressora(P::NoDefaultPrinter, QStringLiteral("Não há nenhuma impressora padrão selecionada no momento."),
                        true)},
        {15, registro(R::InvalidDate, QStringLiteral("Data \\ Hora inválida !"), true)},
        {16, registro(R::InvalidTime, QStringLiteral("Hora inválida !"), true)},
        {17, impressora(P::InvalidPrinter, QStringLiteral("Impressora selecionada não é válida !"), false)},
        {19, registro(R::InvalidNumber,
                      QStringLiteral("Entrada de dados inválido !\nVerifique se o campo digitado está de acordo com o "
                                     "permitido."),
                      true)},
        {20,
         [](const Erro& erro) {
             if (!erro.bancoDoTipo(ErrorKind::UniqueViolation)) return Acao::NaoCasa;
             ui::warning(QStringLiteral("Este registro já existe no banco de dados, não é possível inserir novamente. "));
             // Tells other code that the user has already been informed of the duplicate. This
             // rule sets the flag and does not clear it.
             core::ChaveDuplicadaInformada = true;
             return Acao::Encerra;
         }},
        {21, mensagem([](const Erro& erro) { return dynamic_cast<const DivisionByZero*>(&erro.e) != nullptr; },
                      QStringLiteral("Não é possível dividir um valor por zero(0)."))},
        {22, registro(R::Empty, QStringLiteral("Nenhum registro encontrado para executar a rotina."))},
        {23,
         [](const Erro& erro) {
             // ReconectarBD sets the flag when it succeeds. Resetting it below lets the next
             // closed data set reach rule 24 again.
             if (!erro.registroPor(R::Closed) || !core::ConexaoRecuperada) return Acao::NaoCasa;
             // One silenced error is the one the recovery left behind.
             core::ConexaoRecuperada = false;
             return Acao::Encerra;
         }},
        {24,
         [](const Erro& erro) {
             if (!erro.registroPor(R::Closed)) return Acao::NaoCasa;
             // True means that the connection was down and the user has been told how the full
             // reconnection went. False means that the server answers, so the error is left to the
             // later rules.
             return ReconexaoRapida(erro.local) ? Acao::Encerra : Acao::NaoCasa;
         }},
        {26,
         [](const Erro& erro) {
             if (!erro.bancoDoTipo(ErrorKind::ConnectionFailed)) return Acao::NaoCasa;
             MostraReconexao(erro.local.formulario);
             return Acao::Encerra;
         }},
        {27, [](const Erro& erro) { return abortoSilencioso(erro.e) ? Acao::Encerra : Acao::NaoCasa; }},
        {29, registro(R::NotEditing,
                      QStringLiteral("O registro não está em modo de inserção/edição, a operação não será concluida."))},
        {32, registro(R::InvalidMoney, QStringLiteral("O valor do campo está inválido !\nCaso exista um ponto (\".\") em "
                                                      "um valor de moeda (Ex : 1.2000,00) , retire (1200,00)."))},
        {33,
         [](const Erro& erro) {
             if (!erro.bancoDoTipo(ErrorKind::NotNullViolation)) return Acao::NaoCasa;
             // The column may be empty, and then the general text is used so that the message does
             // not quote a blank name.
             const QString coluna = erro.banco->column();
             ui::warning(coluna.isEmpty()
                             ? QStringLiteral("Existe(m) campo(s) obrigatório(s) que não foi(ram) preenchido(s).")
                             : QStringLiteral("O campo '") + coluna + QStringLiteral("'")
                                   + QStringLiteral(" não é permitido em branco no banco de dados ! "));
             return Acao::Encerra;
         }},
        {37, registro(R::InvalidInteger, QStringLiteral("O valor digitado no campo não é um número inteiro."))},
        {40,
         [](const Erro& erro) {
             // Marked messages are looked for late in the order: a unique violation whose text
             // carries the marker has already been taken by rule 20 and shows that rule's text.
             const QString texto = textoDoMarcador(erro);
             if (texto.isEmpty()) return Acao::NaoCasa;
             ui::warning(texto);
             cancelaEdicaoPasta();
             return Acao::Encerra;
         }},
        {43, registro(R::Closed, QStringLiteral("O registro não está habilitado para ser modificado."))},
        {44, banco(ErrorKind::InsufficientPrivilege,
                   QStringLiteral("Ocorreu alguma falha ao executar o comando no BD.\nO seu usuário está sem permissão "
                                  "para realizar uma consulta na tabela.\nVerifique se o banco de dados está sendo "
                                  "atualizado, ou solicite ao suporte a execução do GRANT pelo Spmend."))},
    };
    return regras;
}

// A multimap, so one number can hold several rules; those with equal numbers keep the order in
// which they were registered.
std::multimap<int, RegraErro>& registradas()
{
    static std::multimap<int, RegraErro> r;
    return r;
}

} // namespace

QString mensagemUsuarioNaoIdentificado()
{
    return QStringLiteral("Não foi identificado o usuário no sistema, o sistema será finalizado !");
}

QString mensagemConexaoRecuperada()
{
    return QStringLiteral("O sistema identificou um erro na conexão com o BD, favor realizar o procedimento que estava "
                          "fazendo novamente !");
}

QString mensagemConexaoNaoRecuperada()
{
    return QStringLiteral("Não foi possível executar a rotina !\nTente fechar o formulário e abrir novamente.");
}

AmbienteErro& ambienteErro()
{
    // The reconnection dialog starts out empty, which makes MostraReconexao run ReconectarBD
    // directly. The object is shared and changeable, so a replaced function stays in force for
    // later errors.
    static AmbienteErro a{{}, [] { QCoreApplication::exit(1); }, [] { esperaComEventos(5000); }};
    return a;
}

void registraRegraErro(int numero, RegraErro regra) { registradas().emplace(numero, std::move(regra)); }

void limpaRegrasErro() { registradas().clear(); }

ResultadoErro ErroTratado(const std::exception& e, const LocalErro& local)
{
    // While the connection is marked as lost, an open message window is left alone.
    if (!conexaoPerdida() && ui::janelaMensagem()) ui::FechaMensagem(QStringLiteral("Fechando..."));

    const Erro erro{e,
                    local,
                    ui::exceptionText(e),
                    dynamic_cast<const db::DbError*>(&e),
                    dynamic_cast<const db::DataSetError*>(&e),
                    dynamic_cast<const report::PrinterError*>(&e)};

    // The registered rules and the fixed ones, in number order (a registered
    // rule before the fixed rule of its number, which it narrows).
    std::vector<std::pair<int, Regra>> regras;
    for (const auto& [numero, regra] : registradas()) {
        // Each call copies the registered functions, so a rule that registers or clears rules
        // while it runs does not disturb this loop. The true or false of a registered rule maps to
        // Encerra or NaoCasa; it cannot ask for Continua.
        regras.emplace_back(numero, [regra](const Erro& x) { return regra(x.e, x.local) ? Acao::Encerra : Acao::NaoCasa; });
    }
    regras.insert(regras.end(), regrasFixas().begin(), regrasFixas().end());
    // The sort must be stable: the registered rules were put in first, so a registered 7 stays
    // ahead of the fixed 7, while a registered 25 lands between 24 and 26.
    std::stable_sort(regras.begin(), regras.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    ResultadoErro resultado;
    for (const auto& [numero, regra] : regras) {
        const Acao acao = regra(erro);
        if (acao == Acao::NaoCasa) continue;
        // Overwritten by each rule that acts, so after a Continua the number of the last one
        // remains. If none acts, the result keeps 0 and false, and the error dialog is due.
        resultado.regra = numero;
        resultado.fecharSemMostrar = true;
        if (acao == Acao::Encerra) break;
    }
    return resultado;
}

} // namespace lavrix::shell
