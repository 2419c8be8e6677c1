#include "shell/config/comunicadoprocestr.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

const QString kArquivo = QStringLiteral("ComunicaProcEstr");

void audita(db::Database& db, const QString& operacao, const QString& par1, const QString& par2 = {})
{
    core::GravaSegNaConexao(db, core::session().userCode, kArquivo, operacao, par1.left(255), par2.left(255), QString());
}

} // namespace

const QList<ListaComunicado>& listasComunicado()
{
    static const QList<ListaComunicado> listas = {
        {"movimentacao", "Movimentações", "Enviar comunicado quando for lançados prazos com a movimentação :",
         "IniciaTipoMov", true},
        {"setor", "Setor de Custo", "Enviar comunicado quando for cadastrada uma pasta como setor de custo :",
         "IniciaSetor", true},
        {"outraparte", "Outra Parte", "Enviar comunicado quando for detectado a outra parte em pastas :", "", true},
        {"pasta", "Pasta \\ Processo", "Enviar comunicado quando ocorrer qualquer alteração nas pastas :",
         "IniciaPasta", true},
        {"advogado", "Usuários não permitidos ativar pastas", "Enviar comunicado quando os usuários reativarem pastas",
         "IniciaAdvAtivo", false},
    };
    return listas;
}

const QStringList& eventosComunicado()
{
    static const QStringList eventos = {
        s("MOVIMENTAÇÃO"),
        s("VALOR DA CAUSA\\ARBITRADO"),
        s("NOVA PASTA POR SETOR"),
        s("ALTERAÇÃO EM PASTAS\\PROCESSOS ESPECÍFICOS"),
        s("ALTERAÇÃO OUTRA PARTE"),
        s("ALTERAÇÃO STATUS PASTA"),
        s("ALTERAÇÃO POSSIBILIDADE PERDA"),
    };
    return eventos;
}

std::optional<ConfigComunicado> LeConfigComunicado(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT id, valor_causa, valor_arbitrario, possibilidade_perda, email, config_email "
                                          "FROM Rirod_ComunicaProcEstr ORDER BY id LIMIT 1"));
    if (!q.next()) return std::nullopt;
    ConfigComunicado c;
    c.id = q.value(0).toInt();
    c.valorCausa = q.money(1);
    c.valorArbitrario = q.money(2);
    c.possibilidadePerda = q.value(3).toString();
    c.email = q.value(4).toString();
    c.configEmail = q.value(5).toInt();
    return c;
}

int GravaConfigComunicado(db::Database& db, const ConfigComunicado& config)
{
    db::Transaction t(db);
    const db::Params p = {
        {s("causa"), QVariant::fromValue(config.valorCausa)},
        {s("arbitrado"), QVariant::fromValue(config.valorArbitrario)},
        {s("perda"), config.possibilidadePerda.isEmpty() ? QVariant() : QVariant(config.possibilidadePerda)},
        {s("email"), config.email},
        {s("conta"), config.configEmail > 0 ? QVariant(config.configEmail) : QVariant()},
    };
    int id = db.scalar(QStringLiteral("SELECT MIN(id) FROM Rirod_ComunicaProcEstr")).toInt();
    if (id == 0) {
        id = db.scalar(QStringLiteral("INSERT INTO Rirod_ComunicaProcEstr (valor_causa, valor_arbitrario, "
                                      "possibilidade_perda, email, config_email) VALUES (:causa, :arbitrado, :perda, "
                                      ":email, :conta) RETURNING id"),
                       p)
                 .toInt();
    } else {
        db.exec(QStringLiteral("UPDATE Rirod_ComunicaProcEstr SET valor_causa = :causa, valor_arbitrario = :arbitrado, "
                               "possibilidade_perda = :perda, email = :email, config_email = :conta"),
                p);
    }
    audita(db, s("Configuração gravada"), config.email,
           QStringLiteral("conta %1").arg(config.configEmail > 0 ? QString::number(config.configEmail) : s("nenhuma")));
    t.commit();
    return id;
}

db::Query ListaRegistrosComunicado(db::Database& db, const QString& tipo)
{
    QString sql;
    if (tipo == QLatin1String("movimentacao"))
        sql = s("SELECT R.id, R.cod_registro, M.Descricao FROM Rirod_ComunicaProcEstr_Registro R "
                "JOIN Rirod_CodMov M ON M.Codigo = R.cod_registro");
    else if (tipo == QLatin1String("setor"))
        sql = s("SELECT R.id, R.cod_registro, S.Descricao FROM Rirod_ComunicaProcEstr_Registro R "
                "JOIN Rirod_Setor S ON S.Codigo = R.cod_registro");
    else if (tipo == QLatin1String("pasta"))
        sql = s("SELECT R.id, R.cod_registro, P.NumPrc1, C.Nome FROM Rirod_ComunicaProcEstr_Registro R "
                "JOIN Rirod_Pastas P ON P.Codigo_Comp = R.cod_registro LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente");
    else if (tipo == QLatin1String("advogado"))
        sql = s("SELECT R.id, R.cod_registro, A.Nome FROM Rirod_ComunicaProcEstr_Registro R "
                "JOIN Rirod_Advogado A ON A.Codigo = R.cod_registro");
    else
        sql = s("SELECT R.id, R.cod_registro FROM Rirod_ComunicaProcEstr_Registro R");
    return db.select(sql + s(" WHERE R.tipo_registro = :tipo ORDER BY R.id"), {{s("tipo"), tipo}});
}

void AdicionaRegistroComunicado(db::Database& db, const QString& tipo, const QString& codigo)
{
    db::Transaction t(db);
    const QVariant config = db.scalar(QStringLiteral("SELECT MIN(id) FROM Rirod_ComunicaProcEstr"));
    db.exec(QStringLiteral("DELETE FROM Rirod_ComunicaProcEstr_Registro WHERE cod_registro = :cod AND tipo_registro = :tipo"),
            {{s("cod"), codigo}, {s("tipo"), tipo}});
    db.exec(QStringLiteral("INSERT INTO Rirod_ComunicaProcEstr_Registro (id_config, cod_registro, tipo_registro) "
                           "VALUES (:cfg, :cod, :tipo)"),
            {{s("cfg"), config}, {s("cod"), codigo}, {s("tipo"), tipo}});
    audita(db, s("Item incluído"), tipo, codigo);
    t.commit();
}

int ExcluiRegistrosComunicado(db::Database& db, const QString& tipo, const QList<int>& ids)
{
    if (ids.isEmpty()) return 0;
    QVariantList valores;
    QStringList texto;
    for (int id : ids) {
        valores << id;
        texto << QString::number(id);
    }
    const db::SqlCondition c = db::SqlCondition::in(s("id"), valores) && db::SqlCondition::equals(s("tipo_registro"), tipo);
    db::Transaction t(db);
    const int n = db.exec(QStringLiteral("DELETE FROM Rirod_ComunicaProcEstr_Registro WHERE ") + c.text(), c.params());
    if (n > 0) audita(db, s("Itens excluídos"), tipo, texto.join(QLatin1Char(',')));
    t.commit();
    return n;
}

std::optional<int> DiasComunicadoValidos(const QString& texto)
{
    bool ok = false;
    const int dias = texto.trimmed().toInt(&ok);
    if (!ok || dias <= 0) return std::nullopt;
    return dias;
}

int AdicionaRegraPrazo(db::Database& db, const RegraPrazoComunicado& regra)
{
    db::Transaction t(db);
    const int id = db.scalar(QStringLiteral("INSERT INTO Rirod_ComunicaProcEstr_Prazo (tipo, cod_mov, dias, advogado, "
                                            "data_inclusao, usuario) VALUES (:tipo, :mov, :dias, :adv, %1, :usuario) "
                                            "RETURNING id")
                                 .arg(db.dialect().now()),
                             {{s("tipo"), regra.tipo},
                              {s("mov"), regra.codMov},
                              {s("dias"), regra.dias},
                              {s("adv"), regra.advogado},
                              {s("usuario"), core::session().userCode}})
                     .toInt();
    audita(db, s("Regra de prazo incluída"),
           QStringLiteral("%1 %2").arg(regra.tipo).arg(regra.codMov),
           QStringLiteral("%1 dias, %2").arg(regra.dias).arg(regra.advogado));
    t.commit();
    return id;
}

void ExcluiRegraPrazo(db::Database& db, int id)
{
    db::Transaction t(db);
    if (db.exec(QStringLiteral("DELETE FROM Rirod_ComunicaProcEstr_Prazo WHERE id = :id"), {{s("id"), id}}) > 0)
        audita(db, s("Regra de prazo excluída"), QString::number(id));
    t.commit();
}

QString sqlRegrasPrazo()
{
    return s("SELECT P.id, A.Nome AS advogado, M.Descricao AS movimentacao, P.dias, P.tipo FROM "
             "Rirod_ComunicaProcEstr_Prazo P JOIN Rirod_Advogado A ON A.Codigo = P.advogado "
             "JOIN Rirod_CodMov M ON M.Codigo = P.cod_mov ORDER BY P.id");
}

} // namespace lavrix::shell
