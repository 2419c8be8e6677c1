/*
 * Reads and writes the integration setup (systems, their methods, field headers and code
 * translations) and reads the integration log. Each database function runs a single statement and
 * opens no transaction, so a caller that needs several to succeed together must bring its own.
 * Rows are copied into plain structs, and the writing functions take those structs or single
 * values back. For the translations, CompletaDetalheIntegracao creates the rows still lacking,
 * BuscaDetalhesIntegracao lists them, and GravaCodigoIntegracao and ReplicaCodigoIntegracao fill
 * in their codes.
 */
#include "integrations/data/integracaodados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <QDateTime>

namespace lavrix::integrations {

namespace {
// Used for SQL and for the accented log texts alike, so the literals must be UTF-8.
QString iq(const char* t) { return QString::fromUtf8(t); }
// An empty QVariant is bound as SQL null. Only a text of length zero counts as empty; one made of
// blanks is stored as it is.
QVariant nuloSeVazio(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
} // namespace

QList<SistemaIntegracao> LeSistemasIntegracao(db::Database& db)
{
    QList<SistemaIntegracao> r;
    db::Query q = db.select(iq("SELECT IPS_Id, DescricaoSistema, BaseURL, UsuarioSOAP, SenhaSOAP, CodigoFormato, Cliente "
                               "FROM Rirod_Integracao_Sistema ORDER BY IPS_Id"));
    while (q.next()) {
        SistemaIntegracao s;
        s.id = q.toInt(iq("IPS_Id"));
        s.descricao = q.text(iq("DescricaoSistema"));
        s.baseUrl = q.text(iq("BaseURL"));
        s.usuario = q.text(iq("UsuarioSOAP"));
        s.senha = q.text(iq("SenhaSOAP"));
        // A null format leaves the optional unset, so that "no format" stays distinct from a
        // format numbered 0; paramsSistema turns the unset value back into null when saving.
        if (!q.isNull(iq("CodigoFormato"))) s.codigoFormato = q.toInt(iq("CodigoFormato"));
        s.cliente = q.text(iq("Cliente"));
        r.append(s);
    }
    return r;
}

namespace {
// Insert and update share these parameter names, so one renamed here must be renamed in both
// statements. Only the format and the client may become null; the other texts are passed as given.
db::Params paramsSistema(const SistemaIntegracao& s)
{
    return {{iq("d"), s.descricao}, {iq("b"), s.baseUrl}, {iq("u"), s.usuario}, {iq("s"), s.senha},
            {iq("f"), s.codigoFormato ? QVariant(*s.codigoFormato) : QVariant()}, {iq("c"), nuloSeVazio(s.cliente)}};
}
} // namespace

// RETURNING brings the new key back from the insert itself, with no second query. The id already
// in the struct is ignored.
int InsereSistemaIntegracao(db::Database& db, const SistemaIntegracao& s)
{
    return db.scalar(iq("INSERT INTO Rirod_Integracao_Sistema (DescricaoSistema, BaseURL, UsuarioSOAP, SenhaSOAP, "
                        "CodigoFormato, Cliente) VALUES (:d, :b, :u, :s, :f, :c) RETURNING IPS_Id"),
                     paramsSistema(s))
        .toInt();
}

// Needs the id of an existing system, added to the shared parameters; an id that matches no row
// changes nothing and is not reported.
void AlteraSistemaIntegracao(db::Database& db, const SistemaIntegracao& s)
{
    db::Params p = paramsSistema(s);
    p.insert(iq("id"), s.id);
    db.exec(iq("UPDATE Rirod_Integracao_Sistema SET DescricaoSistema = :d, BaseURL = :b, UsuarioSOAP = :u, "
               "SenhaSOAP = :s, CodigoFormato = :f, Cliente = :c WHERE IPS_Id = :id"),
            p);
}

// A null result turns into an empty text, so a client stored without a name looks the same as an
// unknown code.
QString NomeClienteIntegracao(db::Database& db, const QString& codigo)
{
    return db.scalar(iq("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{iq("c"), codigo}}).toString();
}

QList<FormatoIntegracao> LeFormatosIntegracao(db::Database& db)
{
    QList<FormatoIntegracao> r;
    // The append below fills the struct by position, so its values must keep the order of the
    // members of FormatoIntegracao.
    db::Query q = db.select(iq("SELECT codigo_formato, descricao_formato FROM Rirod_labels ORDER BY descricao_formato"));
    while (q.next()) r.append({q.toInt(iq("codigo_formato")), q.text(iq("descricao_formato"))});
    return r;
}

QList<MetodoIntegracao> LeMetodosIntegracao(db::Database& db, int sistema)
{
    QList<MetodoIntegracao> r;
    db::Query q = db.select(iq("SELECT IPT_Id, IPS_Id, NomeTabela, MetodoURL FROM Rirod_Integracao_Tabelas "
                               "WHERE IPS_Id = :s ORDER BY IPT_Id"),
                            {{iq("s"), sistema}});
    // Filled by position: two numbers, then two texts. Exchanging two of the same kind would still
    // compile and put the values in the wrong members.
    while (q.next())
        r.append({q.toInt(iq("IPT_Id")), q.toInt(iq("IPS_Id")), q.text(iq("NomeTabela")), q.text(iq("MetodoURL"))});
    return r;
}

int InsereMetodoIntegracao(db::Database& db, const MetodoIntegracao& m)
{
    return db.scalar(iq("INSERT INTO Rirod_Integracao_Tabelas (IPS_Id, NomeTabela, MetodoURL) VALUES (:s, :t, :m) "
                        "RETURNING IPT_Id"),
                     {{iq("s"), m.sistema}, {iq("t"), m.tabela}, {iq("m"), m.metodo}})
        .toInt();
}

// The system is written too, so a changed m.sistema moves the method to that system.
void AlteraMetodoIntegracao(db::Database& db, const MetodoIntegracao& m)
{
    db.exec(iq("UPDATE Rirod_Integracao_Tabelas SET IPS_Id = :s, NomeTabela = :t, MetodoURL = :m WHERE IPT_Id = :id"),
            {{iq("s"), m.sistema}, {iq("t"), m.tabela}, {iq("m"), m.metodo}, {iq("id"), m.id}});
}

// Adds a detail row for each view row that has none with the same header and code: the LEFT JOIN
// finds no partner, so D.IPD_Id is null. If the view has codes A and B for header 5 and the table
// has A, only B is added. Rows already there keep their description and status even when the
// view's have changed. The COALESCE must stand in both the insert and the join: a null code is
// stored as '', and without it in the join that row would be added again on every run.
int CompletaDetalheIntegracao(db::Database& db)
{
    return db.exec(iq("INSERT INTO Rirod_Integracao_Detalhe (IPC_Id, IPS_Id, CampoLavrix, CodigoCampoLavrix, "
                      "DescricaoCampoLavrix, StatusCampoLavrix) "
                      "SELECT V.IdCabecalho, V.IdSistema, V.Campo, COALESCE(V.Codigo, ''), V.Descricao, V.StatusRegistro "
                      "FROM VW_Rirod_Integracao_Detalhe V LEFT JOIN Rirod_Integracao_Detalhe D "
                      "ON D.IPC_Id = V.IdCabecalho AND D.CodigoCampoLavrix = COALESCE(V.Codigo, '') "
                      "WHERE D.IPD_Id IS NULL"));
}

QList<CabecalhoIntegracao> LeCabecalhosIntegracao(db::Database& db, int sistema)
{
    QList<CabecalhoIntegracao> r;
    // Columns are read by name, so their order in the table does not matter. IPC_Id as second key
    // keeps headers with the same description in a fixed order.
    db::Query q = db.select(iq("SELECT * FROM Rirod_Integracao_Cabecalho WHERE IPS_Id = :s "
                               "ORDER BY DescricaoTabelaLavrix, IPC_Id"),
                            {{iq("s"), sistema}});
    while (q.next()) {
        CabecalhoIntegracao c;
        c.id = q.toInt(iq("IPC_Id"));
        c.descricaoTabela = q.text(iq("DescricaoTabelaLavrix"));
        c.campoLavrix = q.text(iq("CampoLavrix"));
        c.descricaoCampo = q.text(iq("DescricaoCampoLavrix"));
        c.tipoCampo = q.text(iq("TipoCampoLavrix"));
        // The flags are numbers in the table: any value but 0 reads as true, and
        // GravaCabecalhoIntegracao writes back 1 or 0.
        c.envia = q.toInt(iq("Envia")) != 0;
        c.recebe = q.toInt(iq("Recebe")) != 0;
        c.conteudoDefault = q.text(iq("ConteudoDefault"));
        c.defaultIntegracao = q.text(iq("DefaultDoduvodi"));
        r.append(c);
    }
    return r;
}

// Saves only the two flags and the two defaults; changes made to the struct's description, field
// name or type are not written. An emptied default becomes null.
void GravaCabecalhoIntegracao(db::Database& db, const CabecalhoIntegracao& c)
{
    db.exec(iq("UPDATE Rirod_Integracao_Cabecalho SET Envia = :e, Recebe = :r, ConteudoDefault = :c, "
               "DefaultDoduvodi = :d WHERE IPC_Id = :id"),
            {{iq("e"), c.envia ? 1 : 0}, {iq("r"), c.recebe ? 1 : 0}, {iq("c"), nuloSeVazio(c.conteudoDefault)},
             {iq("d"), nuloSeVazio(c.defaultIntegracao)}, {iq("id"), c.id}});
}

// The system condition stands in every search; at most one more is added, either on the chosen
// column or on the table.
QList<DetalheIntegracao> BuscaDetalhesIntegracao(db::Database& db, const BuscaIntegracao& b)
{
    // The join asks for the same system and the same header, so a detail without its header is not
    // listed. Both tables have a CampoLavrix column, hence the prefixes; the one read below is the
    // detail's.
    QString sql = iq("SELECT JID.IPD_Id, JID.IPC_Id, JID.CodigoCampoLavrix, JID.DescricaoCampoLavrix, "
                     "JID.StatusCampoLavrix, JIC.DescricaoTabelaLavrix, JID.CodigoIntegracao, JID.CampoLavrix, "
                     "JIC.CampoIntegracao, JID.Prazo_OS FROM Rirod_Integracao_Detalhe JID "
                     "JOIN Rirod_Integracao_Cabecalho JIC ON JIC.IPS_Id = JID.IPS_Id AND JIC.IPC_Id = JID.IPC_Id "
                     "WHERE JID.IPS_Id = :sistema");
    db::Params p{{iq("sistema"), b.sistema}};
    if (!b.nenhumCampo) {
        // Stays null when the chosen search has no column of its own, which leads to the table
        // condition further down.
        const char* coluna = nullptr;
        // The column comes from this fixed list and is joined to the SQL as it stands; the typed
        // text is only bound. A new search field needs its case here.
        switch (b.campo) {
        case CampoBuscaIntegracao::De: coluna = "JID.CodigoCampoLavrix"; break;
        case CampoBuscaIntegracao::Para: coluna = "JID.CodigoIntegracao"; break;
        case CampoBuscaIntegracao::CampoLavrix: coluna = "JID.CampoLavrix"; break;
        case CampoBuscaIntegracao::CampoIntegracao: coluna = "JIC.CampoIntegracao"; break;
        case CampoBuscaIntegracao::DescricaoCampoLavrix: coluna = "JID.DescricaoCampoLavrix"; break;
        case CampoBuscaIntegracao::Mensagem: break;
        }
        if (coluna) {
            // A percent sign in the text turns the comparison into a pattern: "10%" finds the
            // codes beginning with 10, "10" only the code 10 itself.
            const bool like = b.texto.contains(QLatin1Char('%'));
            sql += iq(" AND ") + QString::fromLatin1(coluna) + (like ? iq(" LIKE :texto") : iq(" = :texto"));
            p.insert(iq("texto"), b.texto);
        } else if (!b.tabelaLavrix.isEmpty()) {
            // Reached only without a search column; TabelaLavrix serves as a filter and is not
            // among the columns read.
            sql += iq(" AND JIC.TabelaLavrix = :tabela");
            p.insert(iq("tabela"), b.tabelaLavrix);
        }
    }
    // IPD_Id comes last so that rows with equal field and code keep the same order between
    // searches.
    sql += iq(" ORDER BY JID.CampoLavrix, JID.CodigoCampoLavrix, JID.IPD_Id");
    QList<DetalheIntegracao> r;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        DetalheIntegracao d;
        d.id = q.toInt(iq("IPD_Id"));
        d.cabecalho = q.toInt(iq("IPC_Id"));
        d.de = q.text(iq("CodigoCampoLavrix"));
        d.descricao = q.text(iq("DescricaoCampoLavrix"));
        d.status = q.text(iq("StatusCampoLavrix"));
        d.tabela = q.text(iq("DescricaoTabelaLavrix"));
        d.para = q.text(iq("CodigoIntegracao"));
        d.campoLavrix = q.text(iq("CampoLavrix"));
        d.campoIntegracao = q.text(iq("CampoIntegracao"));
        d.prazoOs = q.text(iq("Prazo_OS"));
        r.append(d);
    }
    return r;
}

// An empty code is stored as null, which removes the translation and keeps the row.
void GravaCodigoIntegracao(db::Database& db, int detalhe, const QString& codigo)
{
    db.exec(iq("UPDATE Rirod_Integracao_Detalhe SET CodigoIntegracao = :c WHERE IPD_Id = :id"),
            {{iq("c"), nuloSeVazio(codigo)}, {iq("id"), detalhe}});
}

// Copies the code to the rows of the same system that have the same field and own code under other
// headers. From header 3, field "Cliente", code "10", the matching rows of headers 4 and 7 are
// changed; header 3 is left out, so the origin row needs GravaCodigoIntegracao. Codes already
// there are replaced, and an empty one clears them.
int ReplicaCodigoIntegracao(db::Database& db, const DetalheIntegracao& origem, int sistema, const QString& codigo)
{
    return db.exec(iq("UPDATE Rirod_Integracao_Detalhe SET CodigoIntegracao = :c WHERE IPS_Id = :s AND IPC_Id <> :h "
                      "AND CampoLavrix = :f AND CodigoCampoLavrix = :k"),
                   {{iq("c"), nuloSeVazio(codigo)}, {iq("s"), sistema}, {iq("h"), origem.cabecalho},
                    {iq("f"), origem.campoLavrix}, {iq("k"), origem.de}});
}

// A number outside the list gives an empty text, so the log row is still shown.
QString TextoGravidadeLog(int n)
{
    switch (n) {
    case 0: return iq("Baixa");
    case 1: return iq("Média");
    case 2: return iq("Alta");
    default: return {};
    }
}

// Has its own scale, one step longer than the gravity: 2 is "Erro" here and "Alta" there.
QString TextoNivelLog(int n)
{
    switch (n) {
    case 0: return iq("Informação");
    case 1: return iq("Alerta");
    case 2: return iq("Erro");
    case 3: return iq("Crítico");
    default: return {};
    }
}

QList<LinhaLogIntegracao> LeLogIntegracao(db::Database& db, const FiltroLogIntegracao& f)
{
    QString sql = iq("SELECT IL_Id, IdLog, Usuario, DtIntegracaoLog, DescLog, IdGravidade, IdNivelLog, MsgLog, MsgErro, "
                     "PayLoad FROM Rirod_Integracao_Log WHERE DtIntegracaoLog BETWEEN :DataInicial AND :DataFinal");
    // BETWEEN includes both ends, so the last day runs to its final millisecond; with the same day
    // as start and end, the whole of that day is listed.
    db::Params p{{iq("DataInicial"), QDateTime(f.inicio, QTime(0, 0, 0))},
                 {iq("DataFinal"), QDateTime(f.fim, QTime(23, 59, 59, 999))}};
    // Tests whether a gravity was chosen, not its value, so 0 ("Baixa") filters like the others;
    // the level below works the same way.
    if (f.gravidade) {
        sql += iq(" AND IdGravidade = :g");
        p.insert(iq("g"), *f.gravidade);
    }
    if (f.nivel) {
        sql += iq(" AND IdNivelLog = :n");
        p.insert(iq("n"), *f.nivel);
    }
    // Trimming only decides whether there is a filter; the text is then searched with its blanks,
    // anywhere in the message.
    if (!f.pasta.trimmed().isEmpty()) {
        // The escape character declared here must be the one escapeLike puts before wildcards:
        // "a_b" is to be found literally, not as "a", any character, "b". In the SQL it is a
        // single backslash.
        sql += iq(" AND MsgLog LIKE :pasta ESCAPE '\\'");
        p.insert(iq("pasta"), iq("%") + db::escapeLike(f.pasta) + iq("%"));
    }
    sql += iq(" ORDER BY IL_Id");
    QList<LinhaLogIntegracao> r;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        LinhaLogIntegracao l;
        // Read as 64 bits, unlike the int keys of the setup tables.
        l.id = q.toLongLong(iq("IL_Id"));
        l.idLog = q.text(iq("IdLog"));
        l.usuario = q.text(iq("Usuario"));
        l.data = q.dateTime(iq("DtIntegracaoLog"));
        l.descricao = q.text(iq("DescLog"));
        l.gravidade = TextoGravidadeLog(q.toInt(iq("IdGravidade")));
        l.nivel = TextoNivelLog(q.toInt(iq("IdNivelLog")));
        l.mensagem = q.text(iq("MsgLog"));
        l.erro = q.text(iq("MsgErro"));
        l.payload = q.text(iq("PayLoad"));
        r.append(l);
    }
    return r;
}

} // namespace lavrix::integrations
