/*
 * Applies the corrections a user makes to imported work rows and prepares the data from which a
 * folder is created. Corrections write to the work table, to the folder, or to both, and those
 * that touch several places use one transaction. Folder creation runs in two steps: a Le function
 * loads a work row or a pending distribution into the dialog's structure, and for work rows the
 * created folder is then written back by lawsuit number. Pending has one meaning throughout:
 * importado is 0 or null.
 */
#include "publications/data/correcoestrabalho.h"

#include "core/routines/texto.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "publications/data/tabelastrabalho.h"

namespace lavrix::publications {

using ::lavrix::text::s;

namespace {

// The one write of lawsuit instances here: their number, through the
// instance service, which keeps the digits and the folder's mirror.
void gravaNumeroInstancias(db::Database& db, const QString& pasta, const QString& antigo, const QString& novo)
{
    // The codes are collected before the first change, so the service does not alter D_NumPrc
    // while the query that filters on it is still being read. The old number must match exactly as
    // stored, punctuation included.
    QList<qlonglong> codigos;
    db::Query q = db.select(s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :pasta AND D_NumPrc = :antigo"),
                            {{"pasta", pasta}, {"antigo", antigo}});
    while (q.next()) codigos << q.value(0).toLongLong();
    folders::ServicoDistribuicao servico(db);
    for (qlonglong codigo : codigos) servico.altera(pasta, codigo, {{s("D_NumPrc"), novo}});
}

} // namespace

int AlternaMostraCliente(db::Database& db, const QList<int>& sequenciais)
{
    int total = 0;
    for (int seq : sequenciais) {
        db::Query q = db.select(QStringLiteral("SELECT NumProcesso, Codigo_Comp, CodCliente, COALESCE(MCliente, 0), COALESCE(Importado, 0) "
                                               "FROM %1 WHERE Sequencial = :s").arg(TabelaTrabalho),
                                {{"s", seq}});
        // A row that is gone or already imported is skipped without stopping the rest of the
        // selection. Only the chosen row is tested for Importado; the update below does not filter
        // on it.
        if (!q.next() || q.value(4).toInt() != 0) continue;
        // The new mark is the opposite of the chosen row's and is written to the whole group, so
        // the group ends up uniform. With the chosen row at 0 or null, a companion already at 1
        // stays at 1 while the others become 1.
        total += db.exec(QStringLiteral("UPDATE %1 SET MCliente = :m WHERE COALESCE(NumProcesso, '') = :n AND "
                                        "(Codigo_Comp = :p OR Codigo_Comp IS NULL) AND (CodCliente = :c OR CodCliente IS NULL)")
                             .arg(TabelaTrabalho),
                         {{"m", q.value(3).toInt() != 0 ? 0 : 1},
                          {"n", q.value(0).toString()},
                          {"p", q.value(1).toString()},
                          {"c", q.value(2).toString()}});
    }
    return total;
}

int NaoMostraClienteDataVenia(db::Database& db, const QList<MovimentoDataVeniaEscolhido>& escolhidos)
{
    int total = 0;
    for (const MovimentoDataVeniaEscolhido& m : escolhidos) {
        // A movement without a folder is left alone, since the update finds its rows by folder.
        if (m.pasta.trimmed().isEmpty()) continue;
        // The text is compared over its own length: for "Juntada" the first 7 characters of
        // teto_mov must be equal, so "Juntada de documento" also matches. Testing Atualiza = 1
        // keeps rows already hidden out of the returned count.
        total += db.exec(QStringLiteral("UPDATE %1 SET Atualiza = 0 WHERE Codigo_comp = :p AND DT_mov = :d AND Atualiza = 1 AND "
                                        "substr(teto_mov, 1, :n) = :t")
                             .arg(TabelaDataVenia),
                         {{"p", m.pasta}, {"d", m.data}, {"n", int(m.texto.size())}, {"t", m.texto}});
    }
    return total;
}

std::optional<QString> ProcessoAtualPasta(db::Database& db, const QString& pasta)
{
    // If several instances are marked current, the one with the lowest D_Codigo answers. An
    // instance without a number gives an empty text, which differs from nullopt.
    db::Query q = db.select(s("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 ORDER BY D_Codigo"),
                            {{"p", pasta}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

void AlteraProcessoInstancias(db::Database& db, const QString& pasta, const QString& antigo, const QString& novo)
{
    // Both writes share one transaction, so the instances and the folder's NumPrc1 change
    // together. NumPrc1 is written even when no instance had the old number.
    db::Transaction t(db);
    gravaNumeroInstancias(db, pasta, antigo, novo);
    db.exec(s("UPDATE Rirod_Pastas SET NumPrc1 = :novo, NumPrc1_Sonumeros = :digitos WHERE Codigo_Comp = :pasta"),
            {{"novo", novo}, {"digitos", core::ApenasNumeros(novo)}, {"pasta", pasta}});
    t.commit();
}

bool AlteraProcessoPasta(db::Database& db, const QString& pasta, const QString& novo)
{
    db::Query q = db.select(s("SELECT NumPrc1, NumPrc2, NumPrc3, NumPrc4 FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}});
    if (!q.next()) return false;
    // Indexes follow the select: 0 is NumPrc1 and 3 is NumPrc4. A number made only of spaces
    // counts as empty.
    const auto vazio = [&q](int i) { return q.value(i).toString().trimmed().isEmpty(); };
    // With NumPrc2 empty the first number is the one replaced, whether or not it was filled. It is
    // the only one of the four written here with a digits column, which must change with it.
    if (vazio(1)) {
        db.exec(s("UPDATE Rirod_Pastas SET NumPrc1 = :novo, NumPrc1_Sonumeros = :digitos WHERE Codigo_Comp = :p"),
                {{"novo", novo}, {"digitos", core::ApenasNumeros(novo)}, {"p", pasta}});
        return true;
    }
    // NumPrc2 is known to be filled here. With NumPrc3 empty, NumPrc2 is replaced; with all four
    // filled, NumPrc4; with only NumPrc4 empty, NumPrc3. The name comes from this fixed set, so it
    // can be pasted into the statement.
    const char* coluna = vazio(2) ? "NumPrc2" : (!vazio(3) ? "NumPrc4" : "NumPrc3");
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET %1 = :novo WHERE Codigo_Comp = :p").arg(QLatin1String(coluna)),
            {{"novo", novo}, {"p", pasta}});
    return true;
}

QString AlteraOutraParte(db::Database& db, const QString& pasta, const QString& codigo)
{
    const QVariant d = db.scalar(s("SELECT Descricao FROM Rirod_Outra_Parte WHERE Codigo = :c"), {{"c", codigo}});
    const QString texto = d.isValid() ? d.toString() : codigo;
    db::Transaction t(db);
    db.exec(s("UPDATE Rirod_Pastas SET OutraParte = :o WHERE Codigo_Comp = :p"), {{"o", texto}, {"p", pasta}});
    // The work table is temporary and may not exist in this session; updating it then would fail
    // and stop the folder's change as well.
    if (TabelaTemporariaExiste(db, TabelaTrabalho))
        db.exec(QStringLiteral("UPDATE %1 SET OutraParte = :o WHERE Codigo_Comp = :p").arg(TabelaTrabalho), {{"o", texto}, {"p", pasta}});
    t.commit();
    return texto;
}

QString SqlDistribuicoesPendentes()
{
    // The importado test must stay the same here, in the count below and in
    // LeDistribuicaoCadastroPasta, or the list, its count and the rows that can be opened would
    // disagree.
    return s("SELECT id, codigo_comp, nr_processo, data_distribuicao, tribunal, tipo_ocorrencia, reu, vara, cidade, uf, "
             "valor_ocorrencia, advogado_autor, importado FROM Rirod_Vigilo_Distribuicao WHERE COALESCE(importado, 0) = 0 ORDER BY id");
}

int QuantidadeDistribuicoesPendentes(db::Database& db)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Vigilo_Distribuicao WHERE COALESCE(importado, 0) = 0")).toInt();
}

std::optional<LinhaCadastroPasta> LeLinhaCadastroPasta(db::Database& db, int sequencial)
{
    // Values are read by position below, so a column added or moved here must be moved there too.
    db::Query q = db.select(QStringLiteral("SELECT Codigo_Comp, NumProcesso, ClienteArq, Cidade, UF, OAB, Decisao, Vara, Tribunal, "
                                           "Dt_Publicacao, Pagina, OrigemPub, CodPub FROM %1 WHERE Sequencial = :s")
                                .arg(TabelaTrabalho),
                            {{"s", sequencial}});
    if (!q.next()) return std::nullopt;
    LinhaCadastroPasta l;
    l.pasta = q.value(0).toString();
    core::DadosPastaPublicacao& d = l.dados;
    d.numeroProcesso = q.value(1).toString();
    d.cliente = q.value(2).toString();
    d.cidade = q.value(3).toString();
    d.uf = q.value(4).toString();
    d.oab = q.value(5).toString();
    d.texto = q.value(6).toString();
    d.vara = q.value(7).toString();
    d.tribunal = q.value(8).toString();
    // The dialog takes the date as text; a null date becomes an empty string.
    d.dataDisponibilizacao = q.value(9).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    d.pagina = q.value(10).toString();
    d.tabelaTrabalho = TabelaTrabalho;
    d.origemPub = q.value(11).toString();
    d.codPub = q.value(12).toLongLong();
    return l;
}

void GravaPastaCriadaTrabalho(db::Database& db, const QString& numProcesso, const core::PastaCriada& criada)
{
    // Rows are matched by lawsuit number alone, so a row of that number which already had a folder
    // receives the new one too.
    db.exec(QStringLiteral("UPDATE %1 SET Codigo_Comp = :p, CodCliente = :c, Cliente = :n WHERE NumProcesso = :num").arg(TabelaTrabalho),
            {{"p", criada.pasta}, {"c", criada.cliente}, {"n", criada.nomeCliente}, {"num", numProcesso}});
}

std::optional<core::DadosPastaPublicacao> LeDistribuicaoCadastroPasta(db::Database& db, qint64 id)
{
    // A distribution imported in the meantime is no longer found, which keeps a stale list from
    // offering it again.
    db::Query q = db.select(s("SELECT nr_processo, cidade, uf, vara, tribunal, data_distribuicao, tipo_ocorrencia, reu "
                              "FROM Rirod_Vigilo_Distribuicao WHERE id = :i AND COALESCE(importado, 0) = 0"),
                            {{"i", id}});
    if (!q.next()) return std::nullopt;
    core::DadosPastaPublicacao d;
    d.idDistribuicao = id;
    d.numeroProcesso = q.value(0).toString();
    d.cidade = q.value(1).toString();
    d.uf = q.value(2).toString();
    d.vara = q.value(3).toString();
    d.tribunal = q.value(4).toString();
    d.dataDisponibilizacao = q.value(5).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    // A distribution has no publication text, so one is composed from its occurrence type, court
    // division, court and defendant. It reads d.vara and d.tribunal, which must be filled before
    // this line.
    d.texto = q.value(6).toString() + s("\n\r") + s("  Vara : ") + d.vara + s("\n\r") + s("  Tribunal : ") + d.tribunal + s("\n\r")
              + s("  Réu : ") + q.value(7).toString();
    d.tabelaTrabalho = TabelaTrabalho;
    return d;
}

} // namespace lavrix::publications
