#include "monitoring/data/loginstribunal.h"

#include "core/routines/crypt.h"
#include "platform/db/query.h"
#include "platform/db/dialect.h"

namespace lavrix::monitoring {

namespace {

// The rows of this window: no lawyer, no lawsuit instance.
const char* const kLoginsDaFirma = "advogado IS NULL AND distribuicao IS NULL";

QList<LoginTribunal> leLoginsTribunal(db::Database& db, const QString& condicao, const db::Params& p, const QString& ordem)
{
    db::Query q = db.select(QStringLiteral("SELECT id, tribunal, usuario, senha, TipoConfiguracao, Modalidade, StatusLoginIntimacao, "
                                           "DataValidacaoLoginIntimacao, idEnvioCrontabAgendamentoIntimacoes, "
                                           "CrontabAgendamentoIntimacoes FROM Rirod_Tribunal_Senha WHERE %1 ORDER BY %2")
                                .arg(condicao, ordem),
                            p);
    QList<LoginTribunal> lista;
    while (q.next()) {
        LoginTribunal l;
        l.id = q.toLongLong(QStringLiteral("id"));
        l.tribunal = q.text(QStringLiteral("tribunal"));
        l.usuario = q.text(QStringLiteral("usuario"));
        core::crypt::tryRestore(q.text(QStringLiteral("senha")), l.senha);
        l.tipo = q.toInt(QStringLiteral("TipoConfiguracao"));
        l.modalidade = q.toInt(QStringLiteral("Modalidade"));
        l.status = q.toInt(QStringLiteral("StatusLoginIntimacao"));
        l.dataValidacao = q.dateTime(QStringLiteral("DataValidacaoLoginIntimacao"));
        l.idEnvioAgenda = q.text(QStringLiteral("idEnvioCrontabAgendamentoIntimacoes"));
        l.agendaEnviada = q.text(QStringLiteral("CrontabAgendamentoIntimacoes"));
        lista << l;
    }
    return lista;
}

QVariant opcionalInt(int v) { return v == 0 ? QVariant() : QVariant(v); }

} // namespace

QList<LoginTribunal> ListaLoginsRobo(db::Database& db)
{
    return leLoginsTribunal(db, QString::fromLatin1(kLoginsDaFirma) + QStringLiteral(" AND TipoConfiguracao = 1"), {},
                            QStringLiteral("tribunal, id"));
}

QList<LoginTribunal> ListaLoginsIntimacao(db::Database& db)
{
    return leLoginsTribunal(db, QString::fromLatin1(kLoginsDaFirma) + QStringLiteral(" AND TipoConfiguracao = 2"), {},
                            QStringLiteral("tribunal, usuario, id"));
}

std::optional<LoginTribunal> LeLoginTribunal(db::Database& db, qlonglong id)
{
    const QList<LoginTribunal> l = leLoginsTribunal(db, QString::fromLatin1(kLoginsDaFirma) + QStringLiteral(" AND id = :id"),
                                                    {{QStringLiteral("id"), id}}, QStringLiteral("id"));
    if (l.isEmpty()) return std::nullopt;
    return l.first();
}

bool TribunalRoboConfigurado(db::Database& db, const QString& tribunal, qlonglong exceto)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha WHERE %1 AND TipoConfiguracao = 1 "
                                    "AND tribunal = :tribunal AND id <> :id")
                         .arg(QString::fromLatin1(kLoginsDaFirma)),
                     {{QStringLiteral("tribunal"), tribunal}, {QStringLiteral("id"), exceto}})
               .toInt()
           > 0;
}

qlonglong GravaLoginTribunal(db::Database& db, const LoginTribunal& login)
{
    db::Params p{
        {QStringLiteral("tribunal"), login.tribunal},
        {QStringLiteral("usuario"), login.usuario},
        {QStringLiteral("senha"), core::CryptAvancada(QStringLiteral("C"), login.senha)},
    };
    const bool intimacao = login.tipo == 2;
    if (intimacao) p.insert(QStringLiteral("modalidade"), opcionalInt(login.modalidade));
    if (login.id != 0) {
        p.insert(QStringLiteral("id"), login.id);
        db.exec(QStringLiteral("UPDATE Rirod_Tribunal_Senha SET tribunal = :tribunal, usuario = :usuario, senha = :senha%1 "
                               "WHERE id = :id AND %2 AND TipoConfiguracao = %3")
                    .arg(intimacao ? QStringLiteral(", Modalidade = :modalidade") : QString(),
                         QString::fromLatin1(kLoginsDaFirma), QString::number(intimacao ? 2 : 1)),
                p);
        return login.id;
    }
    // Kind 1 takes the column's default.
    return db.scalar(intimacao ? QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, usuario, senha, TipoConfiguracao, Modalidade) "
                                                "VALUES (:tribunal, :usuario, :senha, 2, :modalidade) RETURNING id")
                               : QStringLiteral("INSERT INTO Rirod_Tribunal_Senha (tribunal, usuario, senha) "
                                                "VALUES (:tribunal, :usuario, :senha) RETURNING id"),
                     p)
        .toLongLong();
}

void ApagaLoginRobo(db::Database& db, qlonglong id)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_Tribunal_Senha WHERE id = :id AND %1 AND TipoConfiguracao = 1")
                .arg(QString::fromLatin1(kLoginsDaFirma)),
            {{QStringLiteral("id"), id}});
}

int StatusAposValidacao(int statusAtual, bool valido)
{
    if (valido) return 1;
    return statusAtual == 1 || statusAtual == 2 ? 2 : 3;
}

void RegistraValidacao(db::Database& db, qlonglong id, bool valido)
{
    db::Transaction t(db);
    const int atual = db.scalar(QStringLiteral("SELECT COALESCE(StatusLoginIntimacao, 0) FROM Rirod_Tribunal_Senha WHERE id = :id"),
                                {{QStringLiteral("id"), id}})
                          .toInt();
    const int novo = StatusAposValidacao(atual, valido);
    db.exec(QStringLiteral("UPDATE Rirod_Tribunal_Senha SET StatusLoginIntimacao = :status%1 WHERE id = :id")
                .arg(novo == 2 ? QString() : QStringLiteral(", DataValidacaoLoginIntimacao = ") + db.dialect().now()),
            {{QStringLiteral("status"), novo}, {QStringLiteral("id"), id}});
    t.commit();
}

void RegistraAgendaEnviada(db::Database& db, qlonglong id, const std::optional<QString>& idEnvio, const QString& agenda)
{
    db::Params p{{QStringLiteral("id"), id}, {QStringLiteral("agenda"), agenda}};
    if (idEnvio) p.insert(QStringLiteral("envio"), *idEnvio);
    db.exec(QStringLiteral("UPDATE Rirod_Tribunal_Senha SET CrontabAgendamentoIntimacoes = :agenda%1 WHERE id = :id")
                .arg(idEnvio ? QStringLiteral(", idEnvioCrontabAgendamentoIntimacoes = :envio") : QString()),
            p);
}

QList<EntradaAgenda> EntradasAgenda(db::Database& db, qlonglong idLogin)
{
    db::Query q = db.select(QStringLiteral("SELECT h.TSADH_ID, d.TSAD_ID, d.TS_Id, d.Diasemana, h.HoraExecucao "
                                           "FROM Rirod_Tribunal_Senha_Agenda_DiaSemana d "
                                           "JOIN Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao h ON h.TSAD_ID = d.TSAD_ID "
                                           "WHERE d.TS_Id = :login ORDER BY d.Diasemana, h.HoraExecucao, h.TSADH_ID"),
                            {{QStringLiteral("login"), idLogin}});
    QList<EntradaAgenda> lista;
    while (q.next()) {
        EntradaAgenda e;
        e.idHora = q.toLongLong(QStringLiteral("TSADH_ID"));
        e.idDia = q.toLongLong(QStringLiteral("TSAD_ID"));
        e.idLogin = q.toLongLong(QStringLiteral("TS_Id"));
        e.diaSemana = q.toInt(QStringLiteral("Diasemana"));
        e.hora = q.text(QStringLiteral("HoraExecucao"));
        lista << e;
    }
    return lista;
}

int ContaHorasAgenda(db::Database& db, qlonglong idLogin)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana d "
                                    "JOIN Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao h ON h.TSAD_ID = d.TSAD_ID "
                                    "WHERE d.TS_Id = :login"),
                     {{QStringLiteral("login"), idLogin}})
        .toInt();
}

bool EntradaAgendaExiste(db::Database& db, qlonglong idLogin, int diaSemana, const QString& hora, qlonglong exceto)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Tribunal_Senha_Agenda_DiaSemana d "
                                    "JOIN Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao h ON h.TSAD_ID = d.TSAD_ID "
                                    "WHERE d.TS_Id = :login AND d.Diasemana = :dia AND h.HoraExecucao = :hora AND h.TSADH_ID <> :exceto"),
                     {{QStringLiteral("login"), idLogin}, {QStringLiteral("dia"), diaSemana},
                      {QStringLiteral("hora"), hora}, {QStringLiteral("exceto"), exceto}})
               .toInt()
           > 0;
}

EntradaAgenda InsereEntradaAgenda(db::Database& db, qlonglong idLogin, int diaSemana, const QString& hora)
{
    EntradaAgenda e;
    e.idLogin = idLogin;
    e.diaSemana = diaSemana;
    e.hora = hora;
    db::Transaction t(db);
    e.idDia = db.scalar(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha_Agenda_DiaSemana (TS_Id, Diasemana) "
                                       "VALUES (:login, :dia) RETURNING TSAD_ID"),
                        {{QStringLiteral("login"), idLogin}, {QStringLiteral("dia"), diaSemana}})
                  .toLongLong();
    e.idHora = db.scalar(QStringLiteral("INSERT INTO Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao (TSAD_ID, HoraExecucao) "
                                        "VALUES (:dia, :hora) RETURNING TSADH_ID"),
                         {{QStringLiteral("dia"), e.idDia}, {QStringLiteral("hora"), hora}})
                   .toLongLong();
    t.commit();
    return e;
}

int DiaDaEntradaAgenda(db::Database& db, qlonglong idHora)
{
    return db.scalar(QStringLiteral("SELECT d.Diasemana FROM Rirod_Tribunal_Senha_Agenda_DiaSemana d "
                                    "JOIN Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao h ON h.TSAD_ID = d.TSAD_ID "
                                    "WHERE h.TSADH_ID = :id"),
                     {{QStringLiteral("id"), idHora}})
        .toInt();
}

void AlteraHoraAgenda(db::Database& db, qlonglong idHora, const QString& hora)
{
    db.exec(QStringLiteral("UPDATE Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao SET HoraExecucao = :hora WHERE TSADH_ID = :id"),
            {{QStringLiteral("hora"), hora}, {QStringLiteral("id"), idHora}});
}

void ApagaHoraAgenda(db::Database& db, qlonglong idHora)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao WHERE TSADH_ID = :id"),
            {{QStringLiteral("id"), idHora}});
}

void ApagaLoginIntimacao(db::Database& db, qlonglong idLogin)
{
    const db::Params p{{QStringLiteral("login"), idLogin}};
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Tribunal_Senha_Agenda_DiaSemana_HoraExecucao WHERE TSAD_ID IN "
                           "(SELECT TSAD_ID FROM Rirod_Tribunal_Senha_Agenda_DiaSemana WHERE TS_Id = :login)"),
            p);
    db.exec(QStringLiteral("DELETE FROM Rirod_Tribunal_Senha_Agenda_DiaSemana WHERE TS_Id = :login"), p);
    db.exec(QStringLiteral("DELETE FROM Rirod_Tribunal_Senha WHERE id = :login AND TipoConfiguracao = 2"), p);
    t.commit();
}

} // namespace lavrix::monitoring
