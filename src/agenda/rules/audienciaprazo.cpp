/*
 * Holds the rules for a deadline's online hearing and for protocol tasks. Of these functions only
 * AlteraDadosAudiencia touches the database; the others decide from their arguments alone.
 */
#include "agenda/rules/audienciaprazo.h"

#include "agenda/rules/servicosprazo.h"
#include "core/audit/audit.h"
#include "platform/money/currency.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

std::optional<QUrl> EnderecoAudiencia(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    // Plain text without a scheme parses as a relative path, so its host is empty and it is turned
    // down here.
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https")) return std::nullopt;
    return url;
}

bool AlteraDadosAudiencia(db::Database& db, int ident, const QString& pasta, const DadosAudiencia& dados,
                          const QString& usuario)
{
    // A blank link becomes a null value. The three fields are written together, so the caller must
    // pass the links it wants kept.
    const auto texto = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); };
    db::Transaction t(db);
    if (!ServicoPrazos(db).altera(ident, {{s("AudienciaVirtual"), dados.virtual_ ? 1 : 0},
                                          {s("LinkAudiencia1"), texto(dados.link1)},
                                          {s("LinkAudiencia2"), texto(dados.link2)}}))
        return false;
    // Written before the commit, so that change and audit row are stored together.
    core::GravaSegNaConexao(db, usuario, s("TAgenda"), s("Alterar Link"), QString::number(ident), pasta,
                            s("Link Audiência"), Currency());
    t.commit();
    return true;
}

bool EhTarefaProtocolo(int agEos, bool eProtocolo, bool movProtocolo)
{
    return agEos != 1 && (eProtocolo || movProtocolo);
}

bool BloqueiaProtocolo(int agEos, bool eProtocolo, bool movProtocolo, bool inserindo)
{
    // An agEos of 2 can be a protocol task and still not be locked; only 0 locks.
    return !inserindo && agEos == 0 && EhTarefaProtocolo(agEos, eProtocolo, movProtocolo);
}

} // namespace lavrix::agenda
