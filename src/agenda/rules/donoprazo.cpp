/*
 * Finds the screen that shows the owner of an entry and the key to open it with. DestinoDonoPrazo
 * looks at the key's prefix first and then at the database, handing client and proposal keys to
 * cliente and contracts, instruments and plain folders to abrepastas. The order of the tests
 * depends on where the user clicked, so a contract can win over the consultive screen or lose to
 * it.
 */
#include "agenda/rules/donoprazo.h"

#include "core/routines/processos.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool comecaSemCaixa(const QString& texto, const char* prefixo)
{
    return texto.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive);
}

// The client screen for a "CRM:" key; the proposals screen for a "PROP:" key.
DestinoDono cliente(db::Database& db, const QString& pasta, const QString& cliente)
{
    DestinoDono d;
    if (comecaSemCaixa(pasta, "PROP:")) {
        d.tela = TelaDono::Proposta;
        // Drops the five characters of the prefix, so "PROP: 123" opens proposal "123".
        d.chave = pasta.mid(5).trimmed();
        d.cliente = cliente;
        return d;
    }
    d.tela = TelaDono::Cliente;
    // The screen opens by the client's code; the key itself serves to look for the prospect.
    d.chave = cliente;
    d.prospect = BuscaProspect(db, pasta, cliente);
    d.pagina = s("Contatos com o cliente");
    return d;
}

// The folder screen of kind 3 is the consultive one.
bool consultivo(const QString& pasta) { return core::IDFormPasta(pasta, 9, true) == 3; }

DestinoDono abrepastas(db::Database& db, const QString& pasta)
{
    DestinoDono d;
    if (pasta.isEmpty()) return d;
    d.chave = pasta;
    if (EContrato(db, pasta)) {
        d.tela = TelaDono::ContratoHonorarios;
        return d;
    }
    if (pasta.startsWith(QLatin1String("CONT:"))) {
        bool ok = false;
        const int ident = pasta.mid(5).trimmed().toInt(&ok);
        // The rest of the key must be a whole number and the table must exist before it is
        // counted; "CONT:12a" fails the conversion and ends at the folder screen below.
        if (ok && db.tableExists(s("Rirod_Contrato_Cliente")) &&
            db.scalar(s("SELECT COUNT(*) FROM Rirod_Contrato_Cliente WHERE Ident = :i"), {{s("i"), ident}}).toInt() > 0) {
            d.tela = TelaDono::InstrumentoCliente;
            d.chave = QString::number(ident);
            return d;
        }
    }
    // Also a "CONT:" key whose instrument no longer exists.
    d.tela = TelaDono::Pasta;
    return d;
}

} // namespace

bool EContrato(db::Database& db, const QString& texto)
{
    const QString numero = texto.trimmed();
    if (numero.isEmpty()) return false;
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), numero}}).toInt() > 0;
}

bool BuscaProspect(db::Database& db, const QString& pasta, const QString& cliente)
{
    if (cliente.isEmpty()) return false;
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_agenda_table A JOIN Rirod_CliFor C ON C.Codigo = A.P_Cliente "
                       "WHERE A.Pasta = :p AND A.P_Cliente = :c AND C.Status IN ('Suspect', 'Prospect')"),
                     {{s("p"), pasta}, {s("c"), cliente}})
               .toInt() > 0;
}

DestinoDono DestinoDonoPrazo(db::Database& db, const QString& pasta, const QString& clienteCodigo, OrigemDono origem)
{
    if (pasta.isEmpty()) return {};
    if (origem == OrigemDono::BotaoColunaPasta) {
        if (pasta.startsWith(QLatin1String("CONT:"))) return abrepastas(db, pasta);
        if (pasta.startsWith(QLatin1String("PROP:")) || comecaSemCaixa(pasta, "CRM:")) return cliente(db, pasta, clienteCodigo);
        // The column button asks for a contract before the consultive screen; the other origins
        // reach that question in abrepastas, after consultivo.
        if (EContrato(db, pasta)) return abrepastas(db, pasta);
    } else if (comecaSemCaixa(pasta, "CRM:") || comecaSemCaixa(pasta, "PROP:")) {
        return cliente(db, pasta, clienteCodigo);
    }
    if (consultivo(pasta)) {
        DestinoDono d;
        d.tela = TelaDono::Consultivo;
        d.chave = pasta;
        return d;
    }
    // Contracts and "CONT:" keys have already returned for this origin, so what is left is opened
    // as a folder.
    if (origem == OrigemDono::BotaoColunaPasta) {
        DestinoDono d;
        d.tela = TelaDono::Pasta;
        d.chave = pasta;
        return d;
    }
    return abrepastas(db, pasta);
}

} // namespace lavrix::agenda
