/*
 * Gathers, by SELECT alone, what the e-mail of a slip shows and attaches, plus the list of units.
 * Rirod_Boleto_Assoc ties a slip to its receivables by two roads, the receivable key or the
 * invoice number, and the functions here follow one, the other or both. The readers of stored
 * documents differ only in the condition they build; documentosGuardados runs it and fills the
 * records.
 */
#include "bankslips/data/emailboletodados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QVariantList>

namespace lavrix::bankslips {

namespace {
using text::s;

QVariantList listaIdsEmail(const QList<int>& ids)
{
    QVariantList r;
    for (int i : ids) r << i;
    return r;
}

// The stored documents under a condition on Rirod_Ged_Main G, by id.
QList<DocumentoGEDBoleto> documentosGuardados(db::Database& db, const QString& condicao, const db::SqlCondition& c)
{
    QList<DocumentoGEDBoleto> r;
    // The caller has already written the text of c into condicao; c gives only the bound values
    // here, so both must come from one condition. An OR in condicao needs its own parentheses, or
    // it would let in documents that are not 'Guardado'.
    auto q = db.select(s("SELECT G.ID_doc, G.Link, G.Arq_Versao, G.Arq_nick FROM Rirod_Ged_Main G "
                         "WHERE G.Arq_Status = 'Guardado' AND ") +
                           condicao + s(" ORDER BY G.ID_doc"),
                       c.params());
    while (q.next()) {
        DocumentoGEDBoleto d;
        d.id = q.toInt(s("ID_doc"));
        d.link = q.text(s("Link"));
        d.versao = q.toInt(s("Arq_Versao"));
        d.nick = q.text(s("Arq_nick"));
        r << d;
    }
    return r;
}
} // namespace

// A row is taken whole: the user's own row wins even with blank texts, and nothing is filled in
// from the general one.
std::optional<TextosConfigEmail> LeTextosEmailSemUnidade(db::Database& db, const QString& usuario)
{
    const QString sql = s("SELECT assunto_boleto, mensagem_boleto, nome_emitente FROM Rirod_EmailConfig "
                          "WHERE COALESCE(usuario_Lavrix, '') = :u AND COALESCE(unidade, '') = '' ORDER BY codigo LIMIT 1");
    QStringList usuarios;
    if (!usuario.isEmpty()) usuarios << usuario;
    usuarios << QStringLiteral(""); // bound as text, never as null
    for (const QString& u : usuarios) {
        auto q = db.select(sql, {{s("u"), u}});
        if (q.next())
            return TextosConfigEmail{q.text(s("assunto_boleto")), q.text(s("mensagem_boleto")), q.text(s("nome_emitente"))};
    }
    return std::nullopt;
}

std::optional<BoletoEmail> LeBoletoEmail(db::Database& db, int boleto)
{
    auto q = db.select(s("SELECT codigo_boleto, codigo_conta_bancaria, nome_sacado, cpfcnpj_sacado, email_sacado, nosso_numero, "
                         "num_doc, data_vencimento, valor_boleto, juros_manual, layout_impressao, situacao "
                         "FROM Rirod_Boleto WHERE codigo_boleto = :b"),
                       {{s("b"), boleto}});
    if (!q.next()) return std::nullopt;
    BoletoEmail b;
    b.codigo = q.toInt(s("codigo_boleto"));
    // Account and address lose their outer blanks; the other texts come as stored.
    b.conta = q.text(s("codigo_conta_bancaria")).trimmed();
    b.nomeSacado = q.text(s("nome_sacado"));
    b.cpfCnpjSacado = q.text(s("cpfcnpj_sacado"));
    b.emailSacado = q.text(s("email_sacado")).trimmed();
    b.nossoNumero = q.text(s("nosso_numero"));
    b.numDoc = q.text(s("num_doc"));
    b.vencimento = q.dateTime(s("data_vencimento"));
    b.valorBoleto = q.money(s("valor_boleto"));
    b.jurosManual = q.money(s("juros_manual"));
    b.layoutImpressao = q.toInt(s("layout_impressao"));
    b.situacao = q.toInt(s("situacao"));
    return b;
}

QList<NotaEmailBoleto> LeNotasDoBoleto(db::Database& db, int boleto)
{
    QList<NotaEmailBoleto> r;
    // IN, and not a join, keeps one row per invoice: three instalments of one invoice on the slip
    // list it once. The road here is codigo_boleto on the receivable, not Rirod_Boleto_Assoc. A
    // null Valor fails the test as zero does, and xml_guardado needs both numbers to match, so a
    // null Numero_NFSE gives 0.
    auto q = db.select(
        s("SELECT N.Numero, N.Numero_NFSE, N.rps_NumRPS, N.protocolo_numero, N.Vencimento, N.Valor, N.LinkXMLNotazz, "
          "CASE WHEN EXISTS (SELECT 1 FROM Rirod_NFSe_XML X WHERE X.codigo_nfse = N.Numero "
          "AND X.numero_nfse = N.Numero_NFSE) THEN 1 ELSE 0 END AS xml_guardado "
          "FROM Rirod_NotaF N WHERE N.Numero IN (SELECT C.NumNf FROM Rirod_ContaPR C WHERE C.codigo_boleto = :b) "
          "AND N.Valor > 0 AND N.Status IN (0, 1) ORDER BY N.id_nf"),
        {{s("b"), boleto}});
    while (q.next()) {
        NotaEmailBoleto n;
        n.numero = q.text(s("Numero")).trimmed();
        n.numeroNFSe = q.text(s("Numero_NFSE")).trimmed();
        n.rps = q.text(s("rps_NumRPS")).trimmed();
        n.protocolo = q.text(s("protocolo_numero")).trimmed();
        n.vencimento = q.dateTime(s("Vencimento"));
        n.valor = q.money(s("Valor"));
        n.linkXml = q.text(s("LinkXMLNotazz")).trimmed();
        n.xmlGuardado = q.toInt(s("xml_guardado")) == 1;
        r << n;
    }
    return r;
}

// The numbers come in two runs, by key and then by invoice, and are not made distinct: a
// receivable linked both ways gives its number twice.
QStringList LeNumDocsDoBoleto(db::Database& db, int boleto)
{
    QStringList r;
    const char* consultas[] = {
        "SELECT C.Numdoc FROM Rirod_Boleto_Assoc A INNER JOIN Rirod_ContaPR C ON C.Cpr_ident = A.codigo_cpr "
        "WHERE A.codigo_boleto = :b ORDER BY A.codigo",
        "SELECT C.Numdoc FROM Rirod_Boleto_Assoc A INNER JOIN Rirod_ContaPR C ON C.NumNf = A.codigo_nf "
        "WHERE A.codigo_boleto = :b AND COALESCE(A.codigo_nf, '') <> '' ORDER BY A.codigo, C.Cpr_ident",
    };
    for (const char* sql : consultas) {
        auto q = db.select(s(sql), {{s("b"), boleto}});
        while (q.next())
            if (const QString n = q.value(0).toString().trimmed(); !n.isEmpty()) r << n;
    }
    return r;
}

QList<int> LeCPRsDosBoletos(db::Database& db, const QList<int>& boletos)
{
    QList<int> r;
    const db::SqlCondition c = db::SqlCondition::in(s("A.codigo_boleto"), listaIdsEmail(boletos));
    auto q = db.select(s("SELECT DISTINCT A.codigo_cpr FROM Rirod_Boleto_Assoc A WHERE A.codigo_cpr IS NOT NULL "
                         "AND A.codigo_cpr <> 0") + c.andClause() + s(" ORDER BY A.codigo_cpr"),
                       c.params());
    while (q.next()) r << q.value(0).toInt();
    // The invoice road opens only when no slip of the whole list has a receivable key. With slip 7
    // linked to receivable 40 and slip 8 linked by invoice alone, the result is just 40.
    if (!r.isEmpty()) return r;
    auto n = db.select(s("SELECT DISTINCT C.Cpr_ident FROM Rirod_ContaPR C WHERE COALESCE(C.NumNf, '') <> '' AND C.NumNf IN "
                         "(SELECT A.codigo_nf FROM Rirod_Boleto_Assoc A WHERE COALESCE(A.codigo_nf, '') <> ''") +
                           c.andClause() + s(") ORDER BY C.Cpr_ident"),
                       c.params());
    while (n.next()) r << n.value(0).toInt();
    return r;
}

QList<DocumentoGEDBoleto> LeDocumentosCPRDosBoletos(db::Database& db, const QList<int>& boletos)
{
    // Codigo_OR is compared as text, hence the CAST of the key. The slip filter must go in before
    // the closing parenthesis, since A is known only inside the subselect.
    const db::SqlCondition c = db::SqlCondition::in(s("A.codigo_boleto"), listaIdsEmail(boletos));
    return documentosGuardados(db,
                               s("G.Tabela_OR = 'CPR' AND G.Codigo_OR IN (SELECT CAST(A.codigo_cpr AS VARCHAR(20)) "
                                 "FROM Rirod_Boleto_Assoc A WHERE A.codigo_cpr IS NOT NULL") +
                                   c.andClause() + s(")"),
                               c);
}

QList<DocumentoGEDBoleto> LeDocumentosDebiteDasCPRs(db::Database& db, const QList<int>& cprs)
{
    // The expense documents reach a receivable as extra owners of the
    // receivable's table; a link of another table with the same code is
    // someone else's.
    const db::SqlCondition c = db::SqlCondition::in(s("F.Cpr_Ident"), listaIdsEmail(cprs));
    // From the inside out: receivables that bill an expense, their links in Rirod_GEDlig, the
    // documents of those links. COALESCE keeps a row whose Status_Fatura is null, which a plain <>
    // would drop. A cancellation date excludes the row whatever its status.
    return documentosGuardados(
        db,
        s("G.Tabela_OR = 'Debite' AND G.ID_doc IN (SELECT L.Id_id_doc FROM Rirod_GEDlig L WHERE L.Id_tabela_or = 'CPR' "
          "AND L.Id_codigo_or IN (SELECT CAST(F.Cpr_Ident AS VARCHAR(20)) FROM Rirod_Faturamento_Assoc F "
          "WHERE F.Num_Debite IS NOT NULL AND COALESCE(F.Status_Fatura, '') <> 'Cancelada' "
          "AND F.Data_Cancelamento IS NULL") +
            c.andClause() + s("))"),
        c);
}

// Goes by invoice number, so it also finds documents of receivables that share the invoice but
// have no link of their own to the slip.
QList<DocumentoGEDBoleto> LeDocumentosCPRDasNFsDosBoletos(db::Database& db, const QList<int>& boletos)
{
    const db::SqlCondition c = db::SqlCondition::in(s("A.codigo_boleto"), listaIdsEmail(boletos));
    return documentosGuardados(
        db,
        s("G.Tabela_OR = 'CPR' AND COALESCE(G.Codigo_OR, '') <> '' AND G.Codigo_OR IN (SELECT CAST(C.Cpr_ident AS VARCHAR(20)) "
          "FROM Rirod_ContaPR C WHERE C.NumNf IN (SELECT A.codigo_nf FROM Rirod_Boleto_Assoc A "
          "WHERE COALESCE(A.codigo_nf, '') <> ''") +
            c.andClause() + s("))"),
        c);
}

QList<std::pair<QString, QString>> LeUnidadesEnvio(db::Database& db)
{
    QList<std::pair<QString, QString>> r;
    // Codigo breaks ties, so units of equal description keep one order.
    auto q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao, Codigo"));
    while (q.next()) r.append({q.text(s("Codigo")).trimmed(), q.text(s("Descricao"))});
    return r;
}

} // namespace lavrix::bankslips
