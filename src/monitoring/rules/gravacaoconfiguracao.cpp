/*
 * Checks the configuration values, merges them with the stored row, writes the result and then
 * records what changed. SalvarConfig works on its own copy of the input, because empty password
 * edits mean "keep" and must be filled in before both the write and the comparison.
 * VerificaIntimacoes and HoraInformativoValida are separate checks that touch no database.
 */
#include "monitoring/rules/gravacaoconfiguracao.h"

#include "core/audit/audit.h"
#include "core/routines/crypt.h"
#include "core/routines/datas.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"

#include <QTime>
#include <algorithm>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

const char* const kArquivoAuditoria = "Config. Vigilo";

// Pairs an audit label with a pointer to the member it watches, so one loop can compare fields by
// name. The senha flag keeps both old and new value out of the audit text; a password added to the
// table must set it.
struct CampoVigiado {
    const char* rotulo;
    QString ConfiguracaoPluvo::*membro;
    bool senha;
};

const CampoVigiado kCamposVigiados[] = {
    {"Usuário Andamento ", &ConfiguracaoPluvo::usuBot, false},
    {"Senha Andamento", &ConfiguracaoPluvo::senBot, true},
    {"Usuário de Peças", &ConfiguracaoPluvo::usuPecaBot, false},
    {"Senha de Peças", &ConfiguracaoPluvo::senPecaBot, true},
    {"Usuário Distribuicao", &ConfiguracaoPluvo::usuDistBot, false},
    {"Senha Distribuição", &ConfiguracaoPluvo::senDistBot, true},
    {"E-mail Administrador", &ConfiguracaoPluvo::emailAdm, false},
};

// The passwords an empty edit keeps.
QString ConfiguracaoPluvo::* const kSenhasMantidas[] = {
    &ConfiguracaoPluvo::senhaPluvo,        &ConfiguracaoPluvo::senKurierAndamento, &ConfiguracaoPluvo::senBot,
    &ConfiguracaoPluvo::senPecaBot,        &ConfiguracaoPluvo::senDistBot,         &ConfiguracaoPluvo::senhaWsIntimacoes,
};

// The second argument must be the merged values, or a password edit left empty would be compared
// as blank and reported as a change.
void auditaCampos(const ConfiguracaoPluvo& antes, const ConfiguracaoPluvo& depois)
{
    for (const CampoVigiado& c : kCamposVigiados) {
        const QString velho = antes.*c.membro;
        const QString novo = depois.*c.membro;
        if (velho == novo) continue;
        const QString mensagem = c.senha ? s("Senha alterada")
                                         : s("Alterado de: ") + velho + s(" - Para: ") + novo;
        core::GravaSegPar5(s(kArquivoAuditoria), s("Alteração"), s(c.rotulo), {}, mensagem, {});
    }
}

} // namespace

QString MensagemSenhaIntimacoesRecusada()
{
    return s("A senha de intimações contém caracteres que não podem ser guardados. Use letras, números e símbolos comuns.");
}

ResultadoGravacao SalvarConfig(db::Database& db, const EntradaConfiguracao& entrada,
                               const std::optional<ConfiguracaoPluvo>& carregada)
{
    ConfiguracaoPluvo c = entrada.valores;
    // An empty edit skips this test because it stands for the stored password, which is filled in
    // later.
    if (!c.senhaWsIntimacoes.isEmpty() && !core::crypt::restoresExactly(c.senhaWsIntimacoes))
        return ResultadoGravacao::SenhaIntimacoesRecusada;
    bool numero = false;
    // Blank or non-numeric text ends the save before the database is touched; " 30 " is accepted
    // as 30.
    c.timeOut = entrada.timeOut.trimmed().toInt(&numero);
    if (!numero) return ResultadoGravacao::Falhou;
    // A date that does not pass is no reason to fail: the row is saved with a null date.
    c.dataFiltro = core::DataValida(entrada.dataFiltro, false, true)
                       ? QDate::fromString(entrada.dataFiltro.trimmed(), QStringLiteral("dd/MM/yyyy"))
                       : QDate();
    try {
        const std::optional<ConfiguracaoPluvo> gravada = LeConfiguracaoPluvo(db);
        // The write receives complete values, so this merge has to come first; otherwise each
        // password left empty would be overwritten with a blank. With no stored row, empty ones
        // stay empty.
        if (gravada)
            for (QString ConfiguracaoPluvo::*senha : kSenhasMantidas)
                if ((c.*senha).isEmpty()) c.*senha = (*gravada).*senha;
        GravaConfiguracaoPluvo(db, c);
    } catch (const db::DbError& e) {
        core::auditLog(s("Configuração Vigilo não gravada: erro ") + e.code());
        return ResultadoGravacao::Falhou;
    }
    core::GravaSeg(s(kArquivoAuditoria), s("Alteração"), s("Alteração de dados"), s("na configuração"), {});
    // When nothing was loaded, the comparison runs against a default record, so watched fields
    // that differ from its values are logged as changes.
    auditaCampos(carregada.value_or(ConfiguracaoPluvo{}), c);
    return ResultadoGravacao::Gravada;
}

void ExcluiConfig(db::Database& db)
{
    // An exception from the deletion reaches the caller before the audit row is written.
    ApagaConfiguracaoPluvo(db);
    core::GravaSeg(s(kArquivoAuditoria), s("Exclusão"), s("Config. excluída"), {}, {});
}

QString VerificaIntimacoes(ConfiguracaoPluvo& c, bool& completa)
{
    // Cleared first so that a value from an earlier run cannot linger. A missing user or password
    // is accepted without a message, whatever the host holds.
    completa = false;
    const bool usuario = !c.usuarioWsIntimacoes.trimmed().isEmpty();
    const bool senha = !c.senhaWsIntimacoes.isEmpty();
    const bool host = !c.hostWsIntimacoes.trimmed().isEmpty();
    if (usuario && senha && !host)
        return s("Gentileza informar corretamente os campos de intimações (usuário/senha/host do webservice de intimações).");
    if (usuario && senha && host) {
        // Changes the caller's record: "servidor/ws" becomes "servidor/ws/". The endsWith test
        // keeps a second run from adding another slash.
        if (!c.hostWsIntimacoes.endsWith(QLatin1Char('/'))) c.hostWsIntimacoes += QLatin1Char('/');
        completa = true;
    }
    return {};
}

bool HoraInformativoValida(const QString& texto)
{
    // An untouched time mask such as "  :  " has no digits and counts as empty. Of the others,
    // "08:30" passes, while "24:00" is no valid time and "00:00" is refused below.
    if (!std::any_of(texto.cbegin(), texto.cend(), [](QChar ch) { return ch.isDigit(); })) return true;
    const QTime hora = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm"));
    return hora.isValid() && hora != QTime(0, 0);
}

} // namespace lavrix::monitoring
