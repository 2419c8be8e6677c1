/*
 * Runs the publication search as SQL over whole sets of rows in the work table RovOzuz, which is
 * the state nearly all these functions share. Records are inserted unmarked and without a folder,
 * matched to folders through two temporary tables, then marked and completed by updates that
 * compare them with movements, ignore and discard lists and stored publications. The conditions
 * for "same date", "same text", "ignored" and "discarded" are built once as SQL fragments, so that
 * reading ids, treating the log and marking rows agree. Results pass from step to step only
 * through the tables, so the order of calls matters. The last functions serve the separate Data
 * Venia import.
 */
#include "publications/data/buscatrabalho.h"

#include "core/routines/texto.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "publications/data/tabelastrabalho.h"

#include <QDateTime>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

QVariant dataTrabalhoOuNulo(const QDate& d)
{
    // A missing date is bound as a null of the date-time type; a valid one is bound at midnight.
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}

// Same date of a movement or list entry (column c) as the work-table row.
QString mesmaDataTrabalho(const db::Database& db, const QString& c, bool usaDisponibilizacao)
{
    // The fragment names RovOzuz without an alias, so it works only inside a statement where that
    // table is in scope. c is pasted into the SQL as it is and must be a column name, not a value.
    const auto& d = db.dialect();
    QString r = d.dateOf(c) + QStringLiteral(" = ") + d.dateOf(QStringLiteral("RovOzuz.Dt_Publicacao"));
    // The parentheses are needed because callers join this condition to others with AND; a bare OR
    // would let rows through on the date alone.
    if (usaDisponibilizacao) r = QStringLiteral("(%1 OR %2 = %3)").arg(r, d.dateOf(c), d.dateOf(QStringLiteral("RovOzuz.DataDisponibilizacao")));
    return r;
}

// Same text: the first 7,500 characters, ignoring case and accents.
QString mesmoTextoTrabalho(const QString& c)
{
    // Texts that differ only after character 7,500 count as the same.
    return QStringLiteral("fold(substr(%1, 1, 7500)) = fold(substr(RovOzuz.Decisao, 1, 7500))").arg(c);
}

// Pending RodOdu log entries of the condition get a treatment status, the
// user and the date (ignored 2, discarded 3).
void trataLogRodOduTrabalho(db::Database& db, int status, const QString& condicao, const QString& usuario)
{
    // Only entries with status 0 are touched, so an entry already treated keeps its first status,
    // user and date. condicao is pasted in as SQL, while the user's name is bound as a value.
    db.exec(QStringLiteral("UPDATE Rirod_RodOdu_Log SET status = %1, data_tratamento = %2, usuario_pub_ignorada = :usuario, "
                           "data_pub_ignorada = %2 WHERE status = 0 AND %3")
                .arg(QString::number(status), db.dialect().now(), condicao),
            {{"usuario", usuario}});
}

QList<qint64> idsTrabalho(db::Database& db, const QString& sql)
{
    QList<qint64> r;
    db::Query q = db.select(sql);
    while (q.next()) r << q.value(0).toLongLong();
    return r;
}

QString zerosTrabalho(bool retiraZeros, const QString& e)
{
    // Only the folder's side is wrapped. The numbers in RovOzuz are compared as stored, so they
    // must already have been written in the form that retiraZeros asks for.
    return retiraZeros ? QStringLiteral("RetiraZeroEsquerda(%1)").arg(e) : e;
}

// Empty and null numbers are left out; otherwise a folder with an empty number would be a
// candidate through any row without a number.
const QString kNumerosTrabalho = QStringLiteral("(SELECT NumProcesso FROM RovOzuz WHERE COALESCE(NumProcesso, '') <> '')");

// An ignore-list entry of the row.
QString ignoradaTrabalho(const db::Database& db, bool usaDisponibilizacao)
{
    // Starts at FROM and ends inside the WHERE, so a caller can put SELECT 1 before it and add
    // further AND conditions after it, as MarcaLinhasIgnoradas does.
    return QStringLiteral("FROM Rirod_Publicacoes_Ignoradas i WHERE %1 AND %2")
        .arg(mesmaDataTrabalho(db, s("i.data_publicacao"), usaDisponibilizacao), mesmoTextoTrabalho(s("i.descricao")));
}

// Discarded lawsuits: the digits without leading zeros.
const QString kChaveLinhaTrabalho = QStringLiteral("RetiraZeroEsquerda(SoNumeros(RovOzuz.NumProcesso))");
QString desprezadaTrabalho()
{
    // The test for an empty key comes first so that a row without digits in its number is not
    // discarded by a list entry whose key is empty too.
    return QStringLiteral("COALESCE(%1, '') <> '' AND EXISTS (SELECT 1 FROM Rirod_Publicacoes_Desprezadas x WHERE x.chave_processo = %1)")
        .arg(kChaveLinhaTrabalho);
}

} // namespace

void InsereLinhaTrabalho(db::Database& db, const RegistroArquivo& r, const QString& numero, const QString& md5)
{
    // Folder, client and marks start empty or 0 and are filled by the later steps. NumProcesso
    // takes numero as the caller prepared it, while SoNumProcesso is worked out from the record's
    // own number.
    db.exec(s("INSERT INTO RovOzuz (Codigo_Comp, CodCliente, Dt_Publicacao, NumProcesso, SoNumProcesso, Tribunal, Decisao, "
              "Atualiza, MCliente, OutraParte, Descricao, UF, Vara, Cliente, OAB, Cidade, Pagina, ClienteArq, Importado, "
              "Ignorado, Desprezada, Duplicada, OrigemPub, CodPub, Exportada, IdentMov, DataDisponibilizacao, DataCadastro, "
              "identPublicacao, Jornal, Status, StatusPrc, Md5) VALUES ('', '', :data, :num, :sonum, :trib, :texto, 0, 1, '', "
              "'', :uf, :vara, '', :oab, :cidade, :pagina, :clientearq, 0, 0, 0, 0, :origem, :codpub, :exportada, 0, :disp, "
              ":cad, '', '', '', '', :md5)"),
            {{"data", QDateTime(r.data, QTime(0, 0))},
             {"num", numero},
             {"sonum", core::RetiraZerosEsquerda(core::ApenasNumeros(r.numProcesso))},
             {"trib", r.tribunal},
             {"texto", r.texto},
             {"uf", r.uf},
             {"vara", r.vara},
             {"oab", r.oab},
             {"cidade", r.cidade},
             {"pagina", r.pagina},
             {"clientearq", r.clienteArq},
             {"origem", r.origem},
             {"codpub", r.codPub},
             {"exportada", r.exportada},
             {"disp", dataTrabalhoOuNulo(r.dataDisponibilizacao)},
             {"cad", dataTrabalhoOuNulo(r.dataCadastro)},
             {"md5", md5}});
}

void LimpaPastasSemNumero(db::Database& db)
{
    // COALESCE makes a null number count as an empty one, as in the other conditions on
    // NumProcesso.
    db.exec(s("UPDATE RovOzuz SET Codigo_Comp = '', CodCliente = '' WHERE COALESCE(NumProcesso, '') = ''"));
}

void IniciaPastasPorNumero(db::Database& db)
{
    // Tables left on this connection by a run that did not reach EncerraCasamento would make the
    // CREATE statements fail, so both are dropped first.
    ApagaTabelaTemporaria(db, s("temp_pastas_numero"));
    ApagaTabelaTemporaria(db, s("rovozuz_casadas"));
    db.exec(s("CREATE TEMPORARY TABLE temp_pastas_numero (Codigo_comp VARCHAR(50), Cliente VARCHAR(30), outraparte TEXT, "
              "Tribunal VARCHAR(30), numprc1 VARCHAR(50), numprc2 VARCHAR(50), numprc3 VARCHAR(50), numprc4 VARCHAR(50), "
              "D_numero VARCHAR(50), D_Protocolo VARCHAR(50))"));
}

void AcrescentaPastasPorNumero(db::Database& db, NumeroDaPasta onde, bool retiraZeros)
{
    // Each call adds to the list without clearing it, so several kinds of number can be gathered
    // after one IniciaPastasPorNumero. A folder may then be listed more than once; the DISTINCT in
    // CasaLinhasComPastas removes the repeats.
    const auto z = [retiraZeros](const QString& e) { return zerosTrabalho(retiraZeros, e); };
    // The INSERT has no column list: the ten selected values must stay in the order of the columns
    // of temp_pastas_numero. The LEFT JOIN keeps folders without any instance, and a folder with
    // three instances can give up to three rows.
    const QString insere =
        QStringLiteral("INSERT INTO temp_pastas_numero SELECT DISTINCT p.Codigo_Comp, p.Cliente, p.OutraParte, p.Tribunal, %1, "
                       "SoNumeros(p.NumPrc2), SoNumeros(p.NumPrc3), SoNumeros(p.NumPrc4), %2, %3 "
                       "FROM Rirod_Pastas p LEFT JOIN Rirod_Distribuicao d ON d.Codigo_Comp = p.Codigo_Comp WHERE ")
            .arg(z(s("p.NumPrc1_Sonumeros")), z(s("SoNumeros(d.D_NumPrc)")), z(s("SoNumeros(d.D_Protocolo)")));
    switch (onde) {
    case NumeroDaPasta::Principal:
        db.exec(insere + z(s("p.NumPrc1_Sonumeros")) + s(" IN ") + kNumerosTrabalho);
        break;
    case NumeroDaPasta::Instancia: {
        QString porInstancia = z(s("d.D_NumPrc_Sonumeros")) + s(" IN ") + kNumerosTrabalho;
        // With zeros removed, the number as stored is looked up as well. This only widens the
        // candidates: CasaLinhasComPastas still asks for equality with a number kept in the list.
        // The OR needs no parentheses, being all of the WHERE.
        if (retiraZeros) porInstancia += s(" OR d.D_NumPrc_Sonumeros IN ") + kNumerosTrabalho;
        db.exec(insere + porInstancia);
        break;
    }
    case NumeroDaPasta::Protocolo:
        // The filing number is tried by its stored digits and then by digits taken from the text
        // column, so a folder is found even when only one of the two matches.
        db.exec(insere + z(s("d.D_Protocolo_Sonumeros")) + s(" IN ") + kNumerosTrabalho);
        db.exec(insere + z(s("SoNumeros(d.D_Protocolo)")) + s(" IN ") + kNumerosTrabalho);
        break;
    }
}

void CasaLinhasComPastas(db::Database& db)
{
    // The columns come from ColunasTrabalho, the same list RegravaLinhasCasadas uses, so the copy
    // has each column that is read back from it.
    QStringList sel;
    for (const QString& c : ColunasTrabalho()) sel << s("w.") + c;
    // The LEFT JOIN keeps rows that match no folder, with null folder fields. The test for an
    // empty number belongs in the ON part: in a WHERE it would drop those rows from the copy, and
    // they would be lost when RovOzuz is rewritten. SeqOrigem remembers the row each copy came
    // from.
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE rovozuz_casadas AS SELECT DISTINCT w.Sequencial AS SeqOrigem, %1, "
                           "p.Codigo_comp AS PPasta, p.Cliente AS PCliente, p.outraparte AS POutraParte "
                           "FROM RovOzuz w LEFT JOIN temp_pastas_numero p ON COALESCE(w.NumProcesso, '') <> '' AND "
                           "(w.NumProcesso = p.numprc1 OR w.NumProcesso = p.D_numero OR w.NumProcesso = p.D_Protocolo)")
                .arg(sel.join(QStringLiteral(", "))));
}

void RegravaLinhasCasadas(db::Database& db)
{
    // From here until the INSERT the rows exist only in rovozuz_casadas, so CasaLinhasComPastas
    // must have filled it before.
    db.exec(s("DELETE FROM RovOzuz"));
    QStringList destino, origem;
    for (const QString& c : ColunasTrabalho()) {
        // These columns are not carried over and take the table's defaults; MarcaLinhasDuplicadas
        // and CompletaLinhasTrabalho set them later.
        if (c == QLatin1String("Duplicada") || c == QLatin1String("identPublicacao") || c == QLatin1String("Jornal")
            || c == QLatin1String("Status") || c == QLatin1String("StatusPrc"))
            continue;
        destino << c;
        // Folder and client come from the match and replace what the row had; without a match they
        // become empty text, which the later conditions read as "no folder".
        if (c == QLatin1String("Codigo_Comp")) origem << s("COALESCE(PPasta, '')");
        else if (c == QLatin1String("CodCliente") || c == QLatin1String("Cliente")) origem << s("COALESCE(PCliente, '')");
        else if (c == QLatin1String("OutraParte")) origem << s("POutraParte");
        else origem << c;
    }
    // A row with SeqOrigem 7 that matched folders A and B becomes two rows, 7/A and 7/B, written
    // next to each other; rows otherwise keep their order.
    db.exec(QStringLiteral("INSERT INTO RovOzuz (%1) SELECT %2 FROM rovozuz_casadas ORDER BY SeqOrigem, PPasta")
                .arg(destino.join(QStringLiteral(", ")), origem.join(QStringLiteral(", "))));
}

void EncerraCasamento(db::Database& db)
{
    // The temporary tables can go only after RegravaLinhasCasadas, which reads from them.
    db.exec(s("UPDATE RovOzuz SET Codigo_Comp = '' WHERE COALESCE(NumProcesso, '') = ''"));
    ApagaTabelaTemporaria(db, s("temp_pastas_numero"));
    ApagaTabelaTemporaria(db, s("rovozuz_casadas"));
}

void MarcaLogRodOduMovimentado(db::Database& db, bool usaDisponibilizacao)
{
    // CodPub is a number here and is turned into text to be compared with the log's codPublicacao.
    const QString codPubTexto = db.dialect().toText(s("RovOzuz.CodPub"));
    // First pass: the movement is recognised by folder, date and text.
    db.exec(QStringLiteral("UPDATE Rirod_RodOdu_Log SET status = 1 WHERE status = 0 AND EXISTS (SELECT 1 FROM RovOzuz "
                           "WHERE RovOzuz.OrigemPub = 'rododuWS' AND %1 = Rirod_RodOdu_Log.codPublicacao AND EXISTS "
                           "(SELECT 1 FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND %2 AND %3))")
                .arg(codPubTexto, mesmaDataTrabalho(db, s("m.Data"), usaDisponibilizacao), mesmoTextoTrabalho(s("m.Descricao"))));
    // Second pass, for entries still at status 0: the movement is recognised by the publication's
    // id instead of the text, so an edited description does not hide it.
    db.exec(QStringLiteral("UPDATE Rirod_RodOdu_Log SET status = 1 WHERE status = 0 AND EXISTS (SELECT 1 FROM RovOzuz "
                           "WHERE RovOzuz.OrigemPub = 'rododuWS' AND %1 = Rirod_RodOdu_Log.codPublicacao AND EXISTS "
                           "(SELECT 1 FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND "
                           "m.integracao_ident IN ('rododuWS', 'logws') AND %2 AND m.integracao_id = RovOzuz.CodPub))")
                .arg(codPubTexto, mesmaDataTrabalho(db, s("m.Data"), usaDisponibilizacao)));
}

void MarcaLinhasImportadas(db::Database& db, bool usaDisponibilizacao)
{
    // Only movements that carry an integration id or name count; one typed in by hand with the
    // same text does not mark the row.
    const QString integrada = QStringLiteral("FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND "
                                             "(COALESCE(m.integracao_id, 0) <> 0 OR COALESCE(m.integracao_ident, '') <> '') "
                                             "AND %1 AND %2")
                                  .arg(mesmaDataTrabalho(db, s("m.Data"), usaDisponibilizacao), mesmoTextoTrabalho(s("m.Descricao")));
    // The same fragment chooses the rows and supplies IdentMov. Without the EXISTS, rows with no
    // movement would be marked too, with a null IdentMov. If movements 10 and 14 both match, MAX
    // keeps 14.
    db.exec(QStringLiteral("UPDATE RovOzuz SET Importado = 1, IdentMov = (SELECT MAX(m.Ident) %1) "
                           "WHERE COALESCE(Duplicada, 0) = 0 AND COALESCE(Codigo_Comp, '') <> '' AND EXISTS (SELECT 1 %1)")
                .arg(integrada));
    const QString integradaWS = QStringLiteral("FROM Rirod_ProcMov m WHERE m.Codigo_Comp = RovOzuz.Codigo_Comp AND "
                                               "m.integracao_ident IN ('rododuWS', 'logws') AND %1 AND m.integracao_id = RovOzuz.CodPub")
                                    .arg(mesmaDataTrabalho(db, s("m.Data"), usaDisponibilizacao));
    // Rows of this origin are also matched by publication id, without comparing texts. Where both
    // updates match, this one's IdentMov stays.
    db.exec(QStringLiteral("UPDATE RovOzuz SET Importado = 1, IdentMov = (SELECT MAX(m.Ident) %1) WHERE "
                           "COALESCE(Duplicada, 0) = 0 AND OrigemPub = 'rododuWS' AND EXISTS (SELECT 1 %1)")
                .arg(integradaWS));
}

void ApagaDesprezadasSemDescricao(db::Database& db)
{
    // desprezadaTrabalho looks only at the key, so these entries would still discard rows if they
    // were not deleted before the discard steps.
    db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE COALESCE(descricao, '') = ''"));
}

void PastaPelaInstancia(db::Database& db)
{
    // The number is compared as stored on both sides, with no zeros removed here.
    const QString instancia = s("FROM Rirod_Distribuicao d JOIN Rirod_Pastas p ON p.Codigo_Comp = d.Codigo_Comp "
                                "WHERE d.D_NumPrc_Sonumeros = RovOzuz.NumProcesso");
    // All four subselects use the same order and limit, so folder, court and client come from one
    // instance: with D_Codigo 5 and 9, each takes 5. The folder must be set before
    // CompletaLinhasTrabalho, which looks up court and statuses by it.
    db.exec(QStringLiteral("UPDATE RovOzuz SET Codigo_Comp = (SELECT d.Codigo_Comp %1 ORDER BY d.D_Codigo LIMIT 1), "
                           "Tribunal = (SELECT d.D_Tribunal %1 ORDER BY d.D_Codigo LIMIT 1), "
                           "CodCliente = (SELECT p.Cliente %1 ORDER BY d.D_Codigo LIMIT 1), "
                           "Cliente = (SELECT p.Cliente %1 ORDER BY d.D_Codigo LIMIT 1) "
                           "WHERE COALESCE(Codigo_Comp, '') = '' AND COALESCE(NumProcesso, '') <> '' AND EXISTS (SELECT 1 %1)")
                .arg(instancia));
}

QList<qint64> PublicacoesIgnoradas(db::Database& db, bool usaDisponibilizacao)
{
    // Only reads the ids; changing those publications is left to the caller. The % in 'Pub-%'
    // survives arg() because no digit follows it.
    return idsTrabalho(db, QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE status = 0 AND id IN (SELECT RovOzuz.CodPub FROM "
                                          "RovOzuz WHERE RovOzuz.OrigemPub LIKE 'Pub-%' AND RovOzuz.CodPub > 0 AND EXISTS (SELECT 1 %1))")
                               .arg(ignoradaTrabalho(db, usaDisponibilizacao)));
}

void TrataLogRodOduIgnorado(db::Database& db, bool usaDisponibilizacao, const QString& usuario)
{
    // The log entry is found through its row in RovOzuz, so the work table must still hold the
    // rows of this search.
    trataLogRodOduTrabalho(db, 2,
                           QStringLiteral("EXISTS (SELECT 1 FROM RovOzuz WHERE RovOzuz.OrigemPub = 'rododuWS' AND %1 = "
                                          "Rirod_RodOdu_Log.codPublicacao AND EXISTS (SELECT 1 %2))")
                               .arg(db.dialect().toText(s("RovOzuz.CodPub")), ignoradaTrabalho(db, usaDisponibilizacao)),
                           usuario);
}

void MarcaLinhasIgnoradas(db::Database& db, bool usaDisponibilizacao)
{
    // Clearing the other marks keeps them exclusive, and the last marking step to match a row
    // wins. Unlike the two functions before it, this one accepts only list entries of two
    // publisher codes.
    db.exec(QStringLiteral("UPDATE RovOzuz SET Ignorado = 1, Importado = 0, Desprezada = 0, Duplicada = 0 WHERE EXISTS "
                           "(SELECT 1 %1 AND i.cod_publicador IN ('rododuArquivo', 'Pub-Arquivo'))")
                .arg(ignoradaTrabalho(db, usaDisponibilizacao)));
}

QList<qint64> PublicacoesDesprezadas(db::Database& db)
{
    // The stored number goes through the same two functions as the row's key, so punctuation and
    // leading zeros do not prevent a match.
    return idsTrabalho(db, QStringLiteral("SELECT id FROM Rirod_Publicacoes WHERE status = 0 AND "
                                          "RetiraZeroEsquerda(SoNumeros(numero_processo)) IN (SELECT %1 FROM RovOzuz WHERE %2)")
                               .arg(kChaveLinhaTrabalho, desprezadaTrabalho()));
}

void TrataLogRodOduDesprezado(db::Database& db, const QString& usuario)
{
    // Here the log is matched by lawsuit number, not by publication id, so each pending entry of a
    // discarded lawsuit is treated, whichever row brought the number in.
    trataLogRodOduTrabalho(db, 3,
                           QStringLiteral("RetiraZeroEsquerda(SoNumeros(numero_processo)) IN (SELECT %1 FROM RovOzuz WHERE %2)")
                               .arg(kChaveLinhaTrabalho, desprezadaTrabalho()),
                           usuario);
}

void MarcaLinhasDesprezadas(db::Database& db)
{
    // A row both ignored and discarded ends as discarded when this runs after
    // MarcaLinhasIgnoradas.
    db.exec(QStringLiteral("UPDATE RovOzuz SET Desprezada = 1, Importado = 0, Ignorado = 0, Duplicada = 0 WHERE %1")
                .arg(desprezadaTrabalho()));
}

void MarcaLinhasDuplicadas(db::Database& db)
{
    // Clears only Importado; the ignored and discarded marks stay as they are.
    db.exec(s("UPDATE RovOzuz SET Duplicada = 1, Importado = 0 WHERE CodPub > 0 AND OrigemPub LIKE 'Pub-%' AND EXISTS "
              "(SELECT 1 FROM Rirod_Publicacoes p WHERE p.id = RovOzuz.CodPub AND p.status = 4)"));
}

void CompletaLinhasTrabalho(db::Database& db)
{
    // Each value is null when its lookup finds nothing, for instance when the folder's court code
    // has no entry in Rirod_Tribunais.
    db.exec(s("UPDATE RovOzuz SET "
              "Tribunal = (SELECT t.Descricao FROM Rirod_Pastas p JOIN Rirod_Tribunais t ON t.Codigo = p.Tribunal "
              "WHERE p.Codigo_Comp = RovOzuz.Codigo_Comp LIMIT 1), "
              "Status = (SELECT p.Status FROM Rirod_Pastas p WHERE p.Codigo_Comp = RovOzuz.Codigo_Comp LIMIT 1), "
              "StatusPrc = (SELECT p.StatusPrc FROM Rirod_Pastas p WHERE p.Codigo_Comp = RovOzuz.Codigo_Comp LIMIT 1) "
              "WHERE COALESCE(Codigo_Comp, '') <> ''"));
    // Rows without a folder lose the court that came with the file and get one blank in its place.
    db.exec(s("UPDATE RovOzuz SET Tribunal = ' ' WHERE COALESCE(Codigo_Comp, '') = ''"));
    db.exec(s("UPDATE RovOzuz SET "
              "Jornal = (SELECT p.jornal FROM Rirod_Publicacoes p WHERE p.id = RovOzuz.CodPub), "
              "identPublicacao = (SELECT p.cod_publicacao FROM Rirod_Publicacoes p WHERE p.id = RovOzuz.CodPub) "
              "WHERE OrigemPub LIKE 'Pub-%'"));
}

std::optional<PastaDataVenia> PastaDaChaveDataVenia(db::Database& db, const QString& chave)
{
    // Each of the three keys counts only when its own check flag is 1. The ORDER BY makes the
    // choice repeatable when several folders share a key.
    db::Query pasta = db.select(s("SELECT Codigo_Comp, OutraParte FROM Rirod_Pastas WHERE (Dtv_Num_1 = :c AND Dtv_ChecaP_1 = 1) "
                                  "OR (Dtv_Num_2 = :c AND Dtv_ChecaP_2 = 1) OR (Dtv_Num_3 = :c AND Dtv_ChecaP_3 = 1) "
                                  "ORDER BY Codigo_Comp LIMIT 1"),
                                {{"c", chave}});
    if (!pasta.next()) return std::nullopt;
    // The other party's name is cut to 255 characters here, before it reaches
    // InsereMovimentoDataVenia.
    return PastaDataVenia{pasta.value(0).toString(), pasta.value(1).toString().left(255)};
}

bool MovimentoDataVeniaExiste(db::Database& db, const QString& pasta, const QDate& data, const QString& texto)
{
    // Compares as many leading characters as texto has, without fold: for "Despacho" the first 8,
    // so "Despacho de hoje" counts as existing. The text must therefore be given as it would be
    // stored.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND %1 = %2 AND "
                                    "substr(Descricao, 1, :n) = :t")
                         .arg(db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":d"))),
                     {{"p", pasta}, {"d", data}, {"n", int(texto.size())}, {"t", texto}})
               .toInt() > 0;
}

void InsereMovimentoDataVenia(db::Database& db, const PastaDataVenia& pasta, const QString& chave, const QDate& data,
                              const QString& texto, int mostraCli)
{
    // The row goes into Datav_insert, not into Rirod_ProcMov, where MovimentoDataVeniaExiste
    // looks. mostraCli is kept in Atualiza.
    db.exec(s("INSERT INTO Datav_insert (Codigo_comp, ProcNum, DT_mov, teto_mov, Atualiza, outraparte) "
              "VALUES (:p, :c, :d, :t, :a, :o)"),
            {{"p", pasta.codigo}, {"c", chave}, {"d", QDateTime(data, QTime(0, 0))}, {"t", texto}, {"a", mostraCli},
             {"o", pasta.outraParte}});
}

int MostraCliDataVenia(db::Database& db)
{
    // A null flag is read as 0.
    return db.scalar(s("SELECT MostraCli FROM Rirod_CodMov WHERE Codigo = '999'")).toInt();
}

// A table name cannot be bound as a parameter, so it is joined to the text.
void EsvaziaDataVenia(db::Database& db) { db.exec(QStringLiteral("DELETE FROM ") + TabelaDataVenia); }

} // namespace lavrix::publications
