#include "core/routines/sincronizacao.h"

#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <stdexcept>

namespace lavrix::core {

namespace {
using ::lavrix::text::s;
} // namespace

QString StatusSincronizacao(const QString& tabela, const QString& coluna, const QString& valor)
{
    if (!tabela.contains(QLatin1String("_Sync"), Qt::CaseInsensitive)) return s("Sem resultado");
    if (tabela.compare(QLatin1String("Rirod_Pastas_Sync"), Qt::CaseInsensitive) != 0
        || coluna.compare(QLatin1String("Codigo_Comp"), Qt::CaseInsensitive) != 0)
        throw std::invalid_argument("fila de sincronização desconhecida: " + tabela.toStdString() + "." + coluna.toStdString());
    db::Query q = database().select(s("SELECT FlagProcessado_Sync FROM Rirod_Pastas_Sync WHERE Codigo_Comp = :v "
                                      "ORDER BY Id_Sync DESC LIMIT 1"),
                                    {{s("v"), valor}});
    if (!q.next()) return QString(18, QLatin1Char('.'));
    return q.value(0).toInt() != 0 ? s("Sincronizado") : s("Em sincronia");
}

QString BuscaChaveGeradaSync(const QString& chaveLocal)
{
    return database()
        .scalar(s("SELECT chave_gerada FROM Rirod_Sync_Vinculo WHERE chave_local = :k ORDER BY id_vinculo LIMIT 1"),
                {{s("k"), chaveLocal}})
        .toString();
}

QString BuscaServidorDestinoSync(const QString& idPasta, const QString& chavePasta)
{
    db::Database& base = database();
    db::Query v = base.select(s("SELECT V.codigo, V.chave_local, V.chave_gerada, C.servidor, C.servidor_destino "
                                "FROM Rirod_Sync_Vinculo V LEFT JOIN Rirod_Sync_Chave C ON C.chave_sync = V.chave_sync "
                                "WHERE V.chave_local = :k AND C.servidor IN (SELECT servidor FROM Rirod_Sync_Serv) "
                                "ORDER BY V.id_vinculo LIMIT 1"),
                              {{s("k"), chavePasta}});
    if (v.next()) return v.value(s("servidor_destino")).toString();
    bool ok = false;
    int id = idPasta.trimmed().toInt(&ok);
    if (!ok) id = 0;
    return base
        .scalar(s("SELECT S.endereco_cli FROM Rirod_Sync_ConfigCliente S JOIN Rirod_Pastas P "
                  "ON S.codigo_cliente = P.Cliente OR S.codigo_cliente = P.Advogado "
                  "WHERE P.id_pasta = :id ORDER BY S.id_config LIMIT 1"),
                {{s("id"), id}})
        .toString();
}

} // namespace lavrix::core
