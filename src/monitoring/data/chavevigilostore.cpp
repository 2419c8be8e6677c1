/*
 * Reads and writes the robot key and court login of one distribution record, and takes a lawsuit
 * out of monitoring. A caller first loads a ContextoChaveVigilo with LeContextoChaveVigilo and
 * passes it to GravaChaveInstancia or ExcluiProcessoVigilo, which put their changes and the audit
 * entry in one transaction. The monitoring tables are searched by the number's digits, and mostly
 * by instance too, where a missing instance counts as an empty string.
 */
#include "monitoring/data/chavevigilostore.h"

#include "core/audit/audit.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "publications/rules/numeroprocessocnj.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace chavestore {

// A blank instance is stored as a typed NULL, which the COALESCE in the queries here treats like
// an empty string. The trim is only for the test; other values are stored unchanged.
QVariant instanciaOuNulo(const QString& i) { return i.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(i); }

} // namespace chavestore

// Empty when the record does not exist. The left joins still return a record that has no folder or
// no instance row.
std::optional<ContextoChaveVigilo> LeContextoChaveVigilo(db::Database& db, qlonglong dCodigo)
{
    db::Query q = db.select(s("SELECT d.D_Codigo, d.D_NumPrc, d.ChavePluvoRobot, d.SiglaPluvoRobot, d.Codigo_Comp, "
                              "d.D_Codigo_Inst, d.PluvoDataUlt, p.Cod_Regra, i.nivel FROM Rirod_Distribuicao d "
                              "LEFT JOIN Rirod_Pastas p ON p.Codigo_Comp = d.Codigo_Comp "
                              "LEFT JOIN Rirod_Instancia i ON i.Codigo = d.D_Codigo_Inst WHERE d.D_Codigo = :d"),
                            {{s("d"), dCodigo}});
    if (!q.next()) return std::nullopt;
    ContextoChaveVigilo c;
    c.dCodigo = dCodigo;
    c.numero = q.text(s("D_NumPrc"));
    c.chave = q.text(s("ChavePluvoRobot"));
    c.sigla = q.text(s("SiglaPluvoRobot"));
    c.pasta = q.text(s("Codigo_Comp"));
    c.instancia = q.text(s("D_Codigo_Inst"));
    c.regraPasta = q.toInt(s("Cod_Regra"));
    c.nivel = q.toInt(s("nivel"));
    // Left at its default when nothing has been received, so callers can tell that from a real
    // date.
    if (!q.isNull(s("PluvoDataUlt"))) c.ultimoRecebimento = q.dateTime(s("PluvoDataUlt"));
    return c;
}

// Several logins for one record are possible in the query; the lowest id wins. The password is
// returned as stored.
std::optional<LoginInstancia> LeLoginInstancia(db::Database& db, qlonglong dCodigo)
{
    db::Query q = db.select(s("SELECT usuario, senha FROM Rirod_Tribunal_Senha WHERE distribuicao = :d ORDER BY id"),
                            {{s("d"), dCodigo}});
    if (!q.next()) return std::nullopt;
    return LoginInstancia{q.text(s("usuario")), q.text(s("senha"))};
}

// If several rules hold the process, the lowest code is returned. With no match MIN yields NULL,
// which toInt turns into 0, so 0 stands for no rule.
int RegraDoProcesso(db::Database& db, const QString& digitos, const QString& instancia)
{
    return db.scalar(s("SELECT MIN(codigo_regra) FROM Rirod_PluvoConfigRegraProcessos WHERE nr_processo = :n "
                       "AND COALESCE(codigo_instancia, '') = :i"),
                     {{s("n"), digitos}, {s("i"), instancia}})
        .toInt();
}

// senhaArmazenada must already be in its stored form, as it is inserted unchanged.
void GravaChaveInstancia(db::Database& db, const ContextoChaveVigilo& c, const QString& chave, const QString& sigla,
                         const QString& tribunal, const QString& usuarioTribunal, const QString& senhaArmazenada,
                         const QString& usuario)
{
    db::Transaction t(db);
    folders::ServicoDistribuicao(db).altera(c.pasta, c.dCodigo, {{s("ChavePluvoRobot"), chave}, {s("SiglaPluvoRobot"), sigla}});
    // Deleting before inserting leaves one login per record, the one LeLoginInstancia will find.
    db.exec(s("DELETE FROM Rirod_Tribunal_Senha WHERE distribuicao = :d"), {{s("d"), c.dCodigo}});
    db.exec(s("INSERT INTO Rirod_Tribunal_Senha (tribunal, usuario, senha, distribuicao) VALUES (:t, :u, :s, :d)"),
            {{s("t"), tribunal}, {s("u"), usuarioTribunal}, {s("s"), senhaArmazenada}, {s("d"), c.dCodigo}});
    // Written on the same connection, inside the transaction, so the audit entry and the change
    // are committed together.
    core::GravaSegNaConexao(db, usuario, s("TVigilo"), s("Alteração Chave\\Usuário"), c.numero, chave, sigla);
    t.commit();
}

// True while the folder still has a row for this process and instance with no integration date.
bool MembroNaoIntegrado(db::Database& db, const QString& pasta, const QString& instancia, const QString& digitos)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p "
                       "AND COALESCE(codigo_instancia, '') = :i AND nr_processo = :n AND Data_Integracao IS NULL"),
                     {{s("p"), pasta}, {s("i"), instancia}, {s("n"), digitos}})
               .toInt() > 0;
}

// Takes no instance: an open exclusion for any instance of the number counts.
bool ProcessoEmExclusao(db::Database& db, const QString& digitos)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir WHERE nr_processo = :n AND Data_Exclusao IS NULL"),
                     {{s("n"), digitos}})
               .toInt() > 0;
}

// numeroMostrado goes only into the audit entry; the searches use the digits of c.numero.
void ExcluiProcessoVigilo(db::Database& db, const ContextoChaveVigilo& c, const QString& numeroMostrado,
                          const QString& usuario)
{
    const QString digitos = publications::cnj::DigitosProcesso(c.numero);
    db::Transaction t(db);
    // Must be asked before the DELETE below, which can remove the rows it counts. It looks at
    // every folder, while the DELETE is limited to this one.
    const bool sincronizado =
        db.scalar(s("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE nr_processo = :n "
                    "AND COALESCE(codigo_instancia, '') = :i AND Data_Integracao IS NOT NULL"),
                  {{s("n"), digitos}, {s("i"), c.instancia}})
            .toInt() > 0;
    // A process already integrated gets no exclusion date, so ProcessoEmExclusao reports it as
    // open. One that was not integrated is dated now and counts as finished from the start.
    db.exec(s("INSERT INTO Rirod_Vigilo_Excluir (nr_processo, codigo_instancia, Data_Exclusao) VALUES (:n, :i, :d)"),
            {{s("n"), digitos},
             {s("i"), chavestore::instanciaOuNulo(c.instancia)},
             {s("d"), sincronizado ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(QDateTime::currentDateTime())}});
    db.exec(s("DELETE FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_comp = :p AND nr_processo = :n "
              "AND COALESCE(codigo_instancia, '') = :i"),
            {{s("p"), c.pasta}, {s("n"), digitos}, {s("i"), c.instancia}});
    folders::ServicoDistribuicao(db).altera(
        c.pasta, c.dCodigo,
        {{s("PluvoRobotID"), 0}, {s("ChavePluvoRobot"), QVariant(QMetaType(QMetaType::QString))},
         {s("SiglaPluvoRobot"), QVariant(QMetaType(QMetaType::QString))}});
    // Has to follow the DELETE. In a folder with two member rows, excluding the first leaves one,
    // so the folder keeps its rule; excluding the second leaves none and clears Cod_Regra.
    db.exec(s("UPDATE Rirod_Pastas SET Cod_Regra = NULL WHERE Codigo_Comp = :p AND NOT EXISTS "
              "(SELECT 1 FROM Rirod_PluvoConfigRegraProcessos m WHERE m.codigo_comp = :p)"),
            {{s("p"), c.pasta}});
    core::GravaSegNaConexao(db, usuario, s("TVigilo"), s("Excluir"), c.pasta,
                            QString::number(c.dCodigo) + s(" - ") + c.instancia, numeroMostrado);
    t.commit();
}

} // namespace lavrix::monitoring
