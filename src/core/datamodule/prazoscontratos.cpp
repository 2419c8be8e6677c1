/*
 * Writes a new deadline with its optional copy rows, and finds a client's default contract by
 * narrowing queries. The deadline work shares one outer transaction: the server's time is read
 * first, open deadlines are removed if asked, the new row is inserted, and the copies then hang on
 * its key. User messages and the audit row wait until that transaction has ended. The contract
 * search writes nothing and leaves database errors to its caller.
 */
#include "core/datamodule/prazoscontratos.h"
#include "core/routines/ajustecore.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/insercaoprazos.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::core {

namespace {
using ::lavrix::text::s;

void insereCopia(db::Database& base, int ident, const QString& advogado)
{
    base.exec(s("INSERT INTO Rirod_Copia_Prazo (Ident_Agenda, Advogado) VALUES (:i, :a)"), {{s("i"), ident}, {s("a"), advogado}});
}
} // namespace

// The difference is taken without its sign, so a deadline already past also gives a positive
// number. With the adjustment on, 36 hours are 129600 seconds, 129600 / 86400 = 1, plus 1 gives 2;
// a deadline five hours away gives 1.
int diasAvisoPrazo(const QString& instalacao, const QDateTime& agora, const QDateTime& dataPrazo)
{
    if (!TemAjusteCore(instalacao, DiferencaCore::AvisoPrazoPelosDias)) return 3;
    return int(qAbs(agora.secsTo(dataPrazo)) / 86400) + 1;
}

void InserePrazo(const PedidoPrazo& pedido)
{
    db::Database& base = database();
    const QString instalacao = datamGer().instalacao();
    // Copy failures are collected here and shown after the commit, so no message comes up while
    // the transaction is open.
    QStringList falhas;
    try {
        db::Transaction t(base);
        const QDateTime agora = base.scalar(s("SELECT ") + base.dialect().now()).toDateTime();
        // The removal shares the insert's transaction: if the insert fails, the old open deadlines
        // (Status 0) stay.
        if (pedido.substitui)
            base.exec(s("DELETE FROM Rirod_Agenda_table WHERE Pasta = :p AND CodMov = :c AND Status = 0"),
                      {{s("p"), pedido.pasta}, {s("c"), pedido.codMov}});
        NovoPrazo p;
        p.pasta = pedido.pasta;
        p.codMov = pedido.codMov;
        p.advogado = pedido.advogado;
        p.advogadoOr = pedido.advogadoOr;
        p.obs = pedido.obs;
        // Text that is not a whole number, empty included, leaves p.mov at the default of
        // NovoPrazo; " 42 " is trimmed and stored as 42.
        bool numero = false;
        const int mov = pedido.mov.trimmed().toInt(&numero);
        if (numero) p.mov = mov;
        p.data = agora;
        p.dataPrazo = pedido.dataPrazo;
        p.avisoDias = diasAvisoPrazo(instalacao, agora, pedido.dataPrazo);
        // The copies point at the key the insert answered, never at a row
        // found again by its texts.
        const int ident = insereNovoPrazo(base, p);
        // Each copy has a transaction inside the outer one and its exception ends here, so a
        // failed copy does not stop the deadline or the other copy.
        const auto copia = [&](const QString& advogado, const QString& falha) {
            try {
                db::Transaction c(base);
                insereCopia(base, ident, advogado);
                c.commit();
            } catch (const std::exception&) {
                falhas << falha;
            }
        };
        if (TemAjusteCore(instalacao, DiferencaCore::CopiaPrazoSocio) && !pedido.socioCopia.isEmpty())
            copia(pedido.socioCopia, s("O Prazo foi inserido porem a copia para o socio nao..Contate o Administrador."));
        if (!pedido.advogadoCopia.isEmpty())
            copia(pedido.advogadoCopia, s("O Prazo foi inserido, porém o \"com cópia\" não. Contate o Administrador."));
        t.commit();
    } catch (const std::exception&) {
        // The transaction object is already gone when this handler runs. The return also drops the
        // collected copy messages and skips the audit, since no deadline exists.
        ui::error(s("O Prazo nao pode ser inserido.Contate o Administrador."));
        return;
    }
    for (const QString& f : falhas) ui::error(f);
    try {
        GravaSeg(s("TAgenda"), s("Inserir"), pedido.advogado, pedido.advogadoOr, pedido.pasta, Currency());
    } catch (const std::exception& e) {
        // The deadline is committed by now, so a failed audit is logged and not reported as a
        // failed insert.
        auditLog(s("InserePrazo: auditoria não gravada: ") + QString::fromUtf8(e.what()));
    }
}

QString Get_Contrato_Default(const QString& cliente, const QString& prConta, const QString& tipoCli, const QString& pasta)
{
    db::Database& base = database();
    db::Params p{{s("cli"), cliente}, {s("tipo"), tipoCli}};
    if (!prConta.isEmpty()) p.insert(s("conta"), prConta);
    const QString conta = prConta.isEmpty() ? QString() : s(" AND c.PRConta = :conta");
    if (!pasta.isEmpty()) {
        db::Params q = p;
        q.insert(s("pasta"), pasta);
        // The folder keeps its contract as text, hence the cast of the number. The contract must
        // also match client, type and, when given, account.
        db::Query r = base.select(s("SELECT c.Numero FROM Rirod_Pastas p JOIN Rirod_Contratos c ON CAST(c.Numero AS VARCHAR(30)) = p.Contrato "
                                    "WHERE p.Codigo_Comp = :pasta AND c.Cliente = :cli AND c.Tipo_cli = :tipo AND c.Status = 1") +
                                      conta,
                                  q);
        // A folder without a matching active contract ends the search; neither the account nor the
        // master contract is tried.
        if (!r.next()) return {};
        if (!r.value(0).isNull()) return r.value(0).toString();
    }
    if (!prConta.isEmpty()) {
        // With several matches the lowest contract number wins.
        const QVariant n = base.scalar(s("SELECT c.Numero FROM Rirod_Contratos c WHERE c.Cliente = :cli AND c.Tipo_cli = :tipo "
                                         "AND c.Status = 1") +
                                           conta + s(" ORDER BY c.Numero LIMIT 1"),
                                       p);
        if (!n.isNull()) return n.toString();
    }
    // The master query has no :conta placeholder, so its value is taken out before the map is
    // reused.
    p.remove(s("conta"));
    // Two rows are enough to tell one master contract from several.
    db::Query m = base.select(s("SELECT c.Numero FROM Rirod_Contratos c WHERE c.Cliente = :cli AND c.Tipo_cli = :tipo "
                                "AND c.Status = 1 AND c.Master = 1 ORDER BY c.Numero LIMIT 2"),
                              p);
    if (!m.next()) return {};
    const QString numero = m.value(0).toString();
    // A single value was asked for: two master contracts are the same
    // cardinality error on both engines.
    if (m.next())
        throw db::DbError(db::ErrorKind::Other, s("21000"),
                          s("mais de um contrato master ativo para o cliente ") + cliente + s(" e o tipo ") + tipoCli);
    return numero;
}

} // namespace lavrix::core
