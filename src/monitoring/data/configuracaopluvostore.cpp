#include "monitoring/data/configuracaopluvostore.h"

#include "core/routines/crypt.h"
#include "core/routines/texto.h"
#include "platform/db/query.h"

namespace lavrix::monitoring {

namespace {

// Column and member, in the order of the insert.
struct ColunaTexto {
    const char* coluna;
    QString ConfiguracaoPluvo::*membro;
};
struct ColunaLogica {
    const char* coluna;
    bool ConfiguracaoPluvo::*membro;
};

// The texts stored as typed (the service passwords included: the robot reads them so).
const ColunaTexto kTextosPluvo[] = {
    {"diretorio_pluvo", &ConfiguracaoPluvo::diretorioPluvo},
    {"diretorio_pluvo_servidor", &ConfiguracaoPluvo::diretorioPluvoServidor},
    {"servidor_pluvo", &ConfiguracaoPluvo::servidorPluvo},
    {"nome_executavel", &ConfiguracaoPluvo::nomeExecutavel},
    {"usuario_pluvo", &ConfiguracaoPluvo::usuarioPluvo},
    {"email_adm", &ConfiguracaoPluvo::emailAdm},
    {"usu_kurier_andamento", &ConfiguracaoPluvo::usuKurierAndamento},
    {"sen_kurier_andamento", &ConfiguracaoPluvo::senKurierAndamento},
    {"usu_kurier_publicacoes", &ConfiguracaoPluvo::usuKurierPublicacoes},
    {"usu_kurier_distribuicao", &ConfiguracaoPluvo::usuKurierDistribuicao},
    {"usu_bot", &ConfiguracaoPluvo::usuBot},
    {"sen_bot", &ConfiguracaoPluvo::senBot},
    {"usu_peca_bot", &ConfiguracaoPluvo::usuPecaBot},
    {"sen_peca_bot", &ConfiguracaoPluvo::senPecaBot},
    {"usu_dist_bot", &ConfiguracaoPluvo::usuDistBot},
    {"sen_dist_bot", &ConfiguracaoPluvo::senDistBot},
    {"hora_info_1", &ConfiguracaoPluvo::horaInfo1},
    {"hora_info_2", &ConfiguracaoPluvo::horaInfo2},
    {"hora_info_3", &ConfiguracaoPluvo::horaInfo3},
    {"usuario_ws_intimacoes", &ConfiguracaoPluvo::usuarioWsIntimacoes},
    {"HostWsIntimacoes", &ConfiguracaoPluvo::hostWsIntimacoes},
};

const ColunaLogica kLogicasPluvo[] = {
    {"responsavel_email", &ConfiguracaoPluvo::responsavelEmail},
    {"mostra_cliente", &ConfiguracaoPluvo::mostraCliente},
    {"mostra_setor", &ConfiguracaoPluvo::mostraSetor},
    {"mostra_advogado", &ConfiguracaoPluvo::mostraAdvogado},
    {"mostra_outraparte", &ConfiguracaoPluvo::mostraOutraParte},
    {"mostra_tribunal", &ConfiguracaoPluvo::mostraTribunal},
    {"mostra_instancia", &ConfiguracaoPluvo::mostraInstancia},
    {"mostra_descpasta", &ConfiguracaoPluvo::mostraDescPasta},
    {"mostra_descdistribuicao", &ConfiguracaoPluvo::mostraDescDistribuicao},
};

void defineRoboPluvo(db::Database& db, int valor)
{
    db.exec(QStringLiteral("UPDATE Rirod_Default_ SET PluvoRobot = :v"), {{QStringLiteral("v"), valor}});
}

} // namespace

QDate DataFiltroVazia() { return QDate(1899, 12, 29); }

std::optional<ConfiguracaoPluvo> LeConfiguracaoPluvo(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT * FROM Rirod_PluvoConfig"));
    if (!q.next()) return std::nullopt;
    ConfiguracaoPluvo c;
    for (const ColunaTexto& t : kTextosPluvo) c.*t.membro = q.text(QString::fromLatin1(t.coluna));
    for (const ColunaLogica& l : kLogicasPluvo) c.*l.membro = q.toInt(QString::fromLatin1(l.coluna)) != 0;
    c.timeOut = q.toInt(QStringLiteral("time_out"));
    c.emailAgrupado = q.toInt(QStringLiteral("email_agrupado"));
    const QDate filtro = q.date(QStringLiteral("data_filtro"));
    // Only a date after the robot's day zero is a date.
    c.dataFiltro = filtro.isValid() && filtro > QDate(1899, 12, 30) ? filtro : QDate();
    c.senhaPluvo = core::EmbaralhaTexto(q.text(QStringLiteral("senha_pluvo")));
    QString intimacoes;
    core::crypt::tryRestore(q.text(QStringLiteral("senha_ws_intimacoes")), intimacoes);
    c.senhaWsIntimacoes = intimacoes;
    c.tokenWsIntimacoes = q.text(QStringLiteral("token_ws_intimacoes"));
    return c;
}

void GravaConfiguracaoPluvo(db::Database& db, const ConfiguracaoPluvo& c)
{
    QStringList colunas;
    db::Params p;
    for (const ColunaTexto& t : kTextosPluvo) {
        colunas << QString::fromLatin1(t.coluna);
        p.insert(QString::fromLatin1(t.coluna), c.*t.membro);
    }
    for (const ColunaLogica& l : kLogicasPluvo) {
        colunas << QString::fromLatin1(l.coluna);
        p.insert(QString::fromLatin1(l.coluna), c.*l.membro ? 1 : 0);
    }
    colunas << QStringLiteral("time_out") << QStringLiteral("email_agrupado") << QStringLiteral("data_filtro")
            << QStringLiteral("senha_pluvo") << QStringLiteral("senha_ws_intimacoes");
    p.insert(QStringLiteral("time_out"), c.timeOut);
    p.insert(QStringLiteral("email_agrupado"), c.emailAgrupado);
    p.insert(QStringLiteral("data_filtro"), c.dataFiltro.isValid() ? c.dataFiltro : DataFiltroVazia());
    p.insert(QStringLiteral("senha_pluvo"), core::EmbaralhaTexto(c.senhaPluvo));
    p.insert(QStringLiteral("senha_ws_intimacoes"), core::CryptAvancada(QStringLiteral("C"), c.senhaWsIntimacoes));
    QStringList marcadores;
    for (const QString& col : colunas) marcadores << QLatin1Char(':') + col;

    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_PluvoConfig"));
    defineRoboPluvo(db, 1);
    db.exec(QStringLiteral("INSERT INTO Rirod_PluvoConfig (%1) VALUES (%2)")
                .arg(colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
            p);
    t.commit();
}

std::optional<AcessoIntimacoes> LeAcessoIntimacoes(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT HostWsIntimacoes, token_ws_intimacoes FROM Rirod_PluvoConfig "
                                           "WHERE COALESCE(HostWsIntimacoes, '') <> '' ORDER BY Id"));
    if (!q.next()) return std::nullopt;
    AcessoIntimacoes a;
    a.host = q.text(QStringLiteral("HostWsIntimacoes")).trimmed();
    core::crypt::tryRestore(q.text(QStringLiteral("token_ws_intimacoes")), a.token);
    return a;
}

void GravaTokenIntimacoes(db::Database& db, const QString& token)
{
    db.exec(QStringLiteral("UPDATE Rirod_PluvoConfig SET token_ws_intimacoes = :token"),
            {{QStringLiteral("token"), core::CryptAvancada(QStringLiteral("C"), token)}});
}

void ApagaConfiguracaoPluvo(db::Database& db)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_PluvoConfig"));
    defineRoboPluvo(db, 0);
    t.commit();
}

} // namespace lavrix::monitoring
