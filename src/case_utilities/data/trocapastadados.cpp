/*
 * Rewrites a folder's key wherever the database stores it, moves chosen details between two
 * folders and copies single movements. The renumbering is driven by a table of columns: each entry
 * names a table, a column and a filter, and becomes one UPDATE from the old key to the new.
 * Renumbering, transfer and copy each open their own transaction and commit as their last step, so
 * an exception on the way leaves nothing half done. The look-ups only read and serve to check and
 * show folders beforehand.
 */
#include "case_utilities/data/trocapastadados.h"

#include "case_utilities/rules/arquivofisico.h"
#include "core/audit/audit.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/db/query.h"

#include <QDebug>
#include <QVariantMap>

namespace lavrix::case_utilities {

namespace {

// Literals are read as UTF-8 because some hold accented letters, such as the audit text of the
// renumbering; a Latin-1 conversion would garble them.
QString sTrp(const char* t) { return QString::fromUtf8(t); }

using F = FiltroChavePasta;

// The folder key's columns, in the order the renumbering writes them.
const QList<ColunaChavePasta> kColunasChavePasta = {
    {"Rirod_Pastas", "Codigo_Comp", F::RegistroPasta},
    {"Rirod_AdvOutraParte", "codigo_comp"},
    {"Rirod_Vigilo_Distribuicao", "codigo_comp"},
    {"Rirod_Agenda_Table", "Pasta"},
    {"Rirod_Arquivo", "NumeroPasta"},
    {"Rirod_ContaPr", "Codigo_Comp"},
    {"Rirod_ContaPr", "cod_pasta"},
    {"Rirod_ContaPr_Hist", "cod_pasta"},
    {"Rirod_ContaPr_Hist", "Codigo_Comp"},
    {"Rirod_ContatoPasta", "codigo_comp"},
    {"Rirod_ContPrBx", "Codigo_Comp"},
    {"Rirod_ContPrBx_Hist", "codigo_comp"},
    {"rirod_contrato_cliente", "codigo_comp"},
    {"Rirod_Customizacoes_Ulmo", "Ulmo_Codigo_Comp"},
    {"Rirod_CustosXReceitasFT", "Pasta"},
    {"Rirod_Debite", "Pasta"},
    {"Rirod_Debite", "codigo_comp"},
    {"Rirod_Distribuicao", "codigo_comp"},
    {"Rirod_Documentos", "Pasta"},
    {"Rirod_FTprojetos", "FTP_Pasta"},
    {"Rirod_FichaT", "codigo_comp"},
    {"Rirod_FichaT", "Pasta"},
    {"Rirod_GEDLig", "Id_codigo_or", F::LigacaoPastas},
    {"Rirod_Ged_Main", "Codigo_OR", F::GedPastas},
    {"Hist_Distribuicao", "Codigo_Comp"},
    {"Hist_ObjetosMov", "Codigo_Comp"},
    {"hist_pasta_fisica", "codigo_comp"},
    {"hist_pasta_fisica_emp", "codigo_comp"},
    {"hist_Pastas", "Codigo_Comp"},
    {"hist_Pastas", "VolumePasta"},
    {"Hist_Pastas_Adv", "Codigo_Comp"},
    {"Hist_Pastas_Adv_Corresp", "Codigo_Comp"},
    {"Hist_Pastas_Est", "Codigo_Comp"},
    {"Hist_Pastas_Est_Corresp", "codigo_comp"},
    {"Hist_ProcLink", "Apenso"},
    {"Hist_ProcLink", "Principal"},
    {"Hist_ProcMov", "Codigo_Comp"},
    {"Rirod_Imp_Wendal_Acordos", "Codigo_comp"},
    {"Rirod_Imp_Wendal_Detail", "Codigo_Comp"},
    {"Rirod_ImportPirel", "codigo_comp"},
    {"Rirod_PluvoCaptcha", "codigo_comp"},
    {"Rirod_PluvoConfigRegraProcessos", "codigo_comp"},
    {"Rirod_PluvoConsulta", "codigo_comp"},
    {"Rirod_PluvoMovimento", "codigo_comp"},
    {"Rirod_PluvoProcessoChave", "codigo_comp"},
    {"Rirod_Litis", "Codigo_Comp"},
    {"Rirod_Litis_NaoCliente", "Codigo_Comp"},
    {"Rirod_NotaF", "codigo_comp"},
    {"Rirod_ObjetosMov", "Codigo_Comp"},
    {"Rirod_OutraParte_Pasta", "Codigo_Comp"},
    {"Rirod_Pareceres", "Codigo_Comp"},
    {"Rirod_Pasta_Fisica", "Codigo_Comp"},
    {"Rirod_Pasta_Fisica_Emp", "Codigo_Comp"},
    {"Rirod_Pastas", "VolumePasta"},
    {"Rirod_Pastas_Adv", "Codigo_Comp"},
    {"Rirod_Pastas_Adv_Corresp", "Codigo_Comp"},
    {"Rirod_Pastas_Budget", "PB_Codigo_Comp"},
    {"Rirod_Pastas_Est", "Codigo_Comp"},
    {"Rirod_Pastas_Est_Corresp", "Codigo_Comp"},
    {"Rirod_Pastas_workflow_Hist", "pasta"},
    {"Rirod_ProcLink", "Principal"},
    {"Rirod_ProcLink", "Apenso"},
    {"Rirod_ProcMov", "Codigo_Comp"},
    {"Rirod_ProcMov_Del", "Codigo_Comp"},
    {"Rirod_Publicacoes", "Codigo_Comp"},
    {"Rirod_Rateio_Cb_Setor", "CodCusteio", F::CusteioPasta},
    {"Rirod_Regra", "Codigo_Comp"},
    {"Rirod_Rateio_Cpr_Setor", "CodCusteio", F::CusteioPasta},
    {"Rirod_Seguranca", "valor_campo"},
    {"Rirod_Temp_Rel_Word_Etiq", "Pasta"},
    {"Rirod_Temp_Rel_Word_Etiq", "VolumePasta"},
    {"Rirod_Titulo", "Codigo_Comp"},
    {"Rirod_TJMG", "Codigo_Comp"},
    {"Rirod_Trabalhista", "Codigo_comp"},
    {"Rirod_Trabalhista_AgentesInsalu", "Codigo_comp"},
    {"Rirod_Trabalhista_AgentesPeric", "Codigo_comp"},
    {"Rirod_Trabalhista_Funcoes", "Codigo_comp"},
    {"Rirod_Trabalhista_Horario", "Codigo_comp"},
    {"Rirod_Trabalhista_Testemunhas", "Codigo_comp"},
    {"Rirod_TrocaNumeroPasta_Hist", "codigo_comp_antigo"},
    {"Rirod_TrocaNumeroPasta_Hist", "codigo_comp_novo"},
    {"rirod_workflow_hist", "pasta"},
    // Further tables of this database that hold the key.
    {"Rirod_FatProc_Assoc", "Codigo_Comp"},
    {"Rirod_Faturamento_Assoc", "Num_Pasta"},
    {"Rirod_ParecerTemasPastaAssoc", "Codigo_Comp"},
    {"Rirod_Pastas_Sync", "Codigo_Comp"},
    // The fixed-layout import's history: the folder each imported row became.
    {"Rirod_ImportPlan_Hist", "codigo_Comp"},
};

// Columns named like a folder key that the renumbering leaves alone.
const QList<ColunaChavePasta> kColunasNaoChavePasta = {
    {"Rirod_AUDIT", "*"},          // the audit rows keep the key they were written with
    {"Rirod_ConfigWendal", "mascara_pasta"}, // the tuition import's numbering mask
    {"Rirod_Pastas_Codigo", "*"},  // the folder search index, kept by the folder row's triggers
    {"Rirod_Default_", "Obriga_Contrato_Pasta"},
    {"Rirod_ObjetosMov", "id_OutraParte_Pasta"},
    {"Rirod_Titulo", "Nova_Pasta"},
    {"Rirod_Workflow", "Prazo_AdvogadoSocio_Pasta"},
    {"Rirod_Workflow", "Prazo_Correspondente_Pasta"},
    {"Rirod_Workflow", "Prazo_Resp_Pasta"},
    {"Rirod_Workflow", "Status_Pasta"},
};

// Answers a piece of SQL to append after "WHERE column = :antigo", hence the leading " AND". The
// filtered tables also hold keys of other kinds of record: a Rirod_Rateio_Cb_Setor row whose
// CodCusteio equals the old key but whose TipoCusteio is 1 must stay as it is. Todas and
// RegistroPasta add nothing.
QString filtroSqlChave(FiltroChavePasta f)
{
    switch (f) {
    case F::LigacaoPastas: return sTrp(" AND Id_tabela_or = 'Pastas'");
    case F::GedPastas: return sTrp(" AND Tabela_OR = 'Pastas'");
    case F::CusteioPasta: return sTrp(" AND TipoCusteio = 2");
    default: return {};
    }
}

} // namespace

const QList<ColunaChavePasta>& ColunasChavePasta() { return kColunasChavePasta; }
const QList<ColunaChavePasta>& ColunasNaoChavePasta() { return kColunasNaoChavePasta; }

// Judges by name alone, ignoring case: "cod_pasta" passes by its ending, "codigo_comp_antigo" by
// its beginning. Some listed columns, such as Apenso, CodCusteio and valor_campo, are not
// recognised, so this test cannot replace the list.
bool EhColunaChavePasta(const QString& coluna)
{
    const QString c = coluna.toLower();
    // Without this line id_pasta would pass through the "_pasta" ending below, although it holds
    // the folder's numeric id and not its key.
    if (c == QLatin1String("id_pasta")) return false;
    return c == QLatin1String("codigo_comp") || c == QLatin1String("pasta") || c == QLatin1String("numeropasta") ||
           c == QLatin1String("volumepasta") || c.startsWith(QLatin1String("codigo_comp_")) ||
           c.endsWith(QLatin1String("_codigo_comp")) || c.endsWith(QLatin1String("_pasta"));
}

// The LEFT JOIN keeps a folder whose client is not in the view; razao and shortCode are then
// empty. Only a missing folder gives nullopt.
std::optional<PastaTroca> ProcuraPastaTroca(db::Database& db, const QString& codigoComp)
{
    db::Query q = db.select(sTrp("SELECT p.id_pasta, p.Codigo_Comp, p.Cliente, p.Codigo, p.Numero, p.UF, p.TipoP, "
                                 "p.Tribunal, p.Setor, c.Razao, c.Short_Code FROM Rirod_Pastas p "
                                 "LEFT JOIN VW_Rirod_Clientes c ON c.Codigo = p.Cliente WHERE p.Codigo_Comp = :p"),
                            {{sTrp("p"), codigoComp}});
    if (!q.next()) return std::nullopt;
    PastaTroca t;
    t.idPasta = q.value(0).toInt();
    t.codigoComp = q.value(1).toString();
    t.cliente = q.value(2).toString();
    t.codigo = q.value(3).toString();
    t.numero = q.value(4).toString();
    t.uf = q.value(5).toString();
    t.tipoP = q.value(6).toString();
    t.tribunal = q.value(7).toString();
    t.setor = q.value(8).toString();
    t.razao = q.value(9).toString();
    t.shortCode = q.value(10).toString();
    return t;
}

QString ShortCodeClienteTroca(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(sTrp("SELECT Short_code FROM Rirod_CliFor WHERE Codigo = :c"), {{sTrp("c"), cliente}});
    QString codigo;
    int linhas = 0;
    // The rows are counted rather than stopping at the first, so that a code shared by two clients
    // gives an empty answer instead of an arbitrary one.
    while (q.next()) {
        codigo = q.value(0).toString();
        ++linhas;
    }
    return linhas == 1 ? codigo : QString();
}

bool ExistePastaTroca(db::Database& db, const QString& codigoComp)
{
    return db.scalar(sTrp("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{sTrp("p"), codigoComp}}).toInt() > 0;
}

// Movements whose lawyer or movement code has no matching row are still listed, with an empty
// text. The query sets no order, so a caller that needs one must sort the list.
QList<MovimentacaoTroca> MovimentacoesPastaTroca(db::Database& db, const QString& codigoComp)
{
    QList<MovimentacaoTroca> l;
    db::Query q = db.select(sTrp("SELECT m.Ident, m.Data, a.Nome, c.Descricao FROM Rirod_ProcMov m "
                                 "LEFT JOIN Rirod_Advogado a ON a.Codigo = m.Advogado "
                                 "LEFT JOIN Rirod_CodMov c ON c.Codigo = m.CodMov WHERE m.Codigo_Comp = :p"),
                            {{sTrp("p"), codigoComp}});
    while (q.next())
        l << MovimentacaoTroca{q.value(0).toInt(), q.value(1).toDateTime(), q.value(2).toString(), q.value(3).toString()};
    return l;
}

// Runs in a fixed order: lock the folder row, read the archive lawyers, rewrite the columns, then
// write the history, audit and archive rows. The last three must follow the rewriting, since they
// record the old key or are filed under the new one.
ResultadoRenumeracao GravaRenumeracaoPasta(db::Database& db, const PedidoRenumeracao& p,
                                           const QList<ColunaChavePasta>* colunas)
{
    ResultadoRenumeracao r;
    // The key is the two parts joined by a hyphen: codigo "120" and numero "7" give "120-7".
    const QString novo = p.novo();
    db::Transaction t(db);
    // The folder row is locked first, so no other writer of the folder runs
    // between the key's columns.
    if (db.exec(sTrp("UPDATE Rirod_Pastas SET Codigo_Comp = Codigo_Comp WHERE Codigo_Comp = :p"),
                {{sTrp("p"), p.antigo}}) == 0)
        throw std::runtime_error("Pasta de origem inexistente: " + p.antigo.toStdString());
    // The lawyers of the folder's first archive row, read under the old key.
    QString retirante, destinatario;
    {
        // This must come before the loop, because Rirod_Arquivo.NumeroPasta is itself in the list
        // and no row would be found under the old key afterwards. "First" means the lowest
        // Ident_Arq; a folder without archive rows leaves both names empty.
        db::Query q = db.select(sTrp("SELECT AdvRetirante, AdvDestinatario FROM Rirod_Arquivo WHERE NumeroPasta = :p "
                                     "ORDER BY Ident_Arq"),
                                {{sTrp("p"), p.antigo}});
        if (q.next()) {
            retirante = q.value(0).toString();
            destinatario = q.value(1).toString();
        }
    }
    const db::Params chaves{{sTrp("novo"), novo}, {sTrp("antigo"), p.antigo}};
    for (const ColunaChavePasta& c : colunas ? *colunas : kColunasChavePasta) {
        const QString tabela = QString::fromLatin1(c.tabela), coluna = QString::fromLatin1(c.coluna);
        // Databases differ in the tables they have, so an absent table or column is noted and
        // skipped; without the test its UPDATE would fail and undo the whole renumbering.
        if (!db.tableExists(tabela) || !db.columnExists(tabela, coluna)) {
            r.ausentes << tabela + QLatin1Char('.') + coluna;
            continue;
        }
        // The folder row keeps the two parts beside the joined key, so the three are set in one
        // statement: going from "120-7" to "130-9" also writes Codigo "130" and Numero "9". Done
        // apart, the parts and the key could disagree.
        if (c.filtro == F::RegistroPasta) {
            r.linhas += db.exec(sTrp("UPDATE ") + tabela + sTrp(" SET Codigo = :codigo, Numero = :numero, ") + coluna +
                                    sTrp(" = :novo WHERE ") + coluna + sTrp(" = :antigo"),
                                {{sTrp("codigo"), p.codigo}, {sTrp("numero"), p.numero}, {sTrp("novo"), novo},
                                 {sTrp("antigo"), p.antigo}});
            continue;
        }
        // Each column is matched on its own, so a folder whose VolumePasta is the old key gets
        // that reference changed while its own Codigo_Comp stays. The total therefore counts
        // changes per column: an expense holding the old key in both Pasta and codigo_comp adds 2.
        r.linhas += db.exec(sTrp("UPDATE ") + tabela + sTrp(" SET ") + coluna + sTrp(" = :novo WHERE ") + coluna +
                                sTrp(" = :antigo") + filtroSqlChave(c.filtro),
                            chaves);
    }
    // Absent columns only produce a warning and are handed back in the result; the renumbering
    // goes on.
    if (!r.ausentes.isEmpty())
        qWarning().noquote() << sTrp("Troca de número de pasta: colunas ausentes na base:") << r.ausentes.join(sTrp(", "));

    // This row must be inserted after the loop. Both of its key columns are in the list, so an
    // earlier insert would have codigo_comp_antigo overwritten with the new key and the record of
    // the change would be lost. For the same reason, history rows from earlier renumberings that
    // name the old key now show the new one.
    db.exec(sTrp("INSERT INTO Rirod_TrocaNumeroPasta_Hist (id_pasta, codigo_comp_antigo, codigo_comp_novo, usuario, data) "
                 "VALUES (:id, :antigo, :novo, :u, :d)"),
            {{sTrp("id"), p.idPasta}, {sTrp("antigo"), p.antigo}, {sTrp("novo"), novo}, {sTrp("u"), p.usuario},
             {sTrp("d"), p.hoje}});
    core::GravaSegNaConexao(db, p.usuario, sTrp("Tpastas"), sTrp("TR.Numero"), novo, p.antigo, sTrp("Troca de númeração"));

    // The archive row is filed under the new key, with the lawyers read before the loop, so it
    // joins the folder's other archive rows, which have moved by now.
    OperacaoArquivo ren;
    ren.numeroPasta = novo;
    ren.usuario = p.usuario;
    ren.data = p.hoje;
    ren.operacao = sTrp("Ren");
    ren.advRetirante = retirante;
    ren.advDestinatario = destinatario;
    ren.unidade = p.unidade;
    ren.obs = sTrp("Numero Pasta renumerada. De ") + p.antigo + sTrp(" para ") + p.numero;
    // The standard transitions never refuse a renumbering row.
    const GravacaoArquivo g = RegistraOperacaoArquivo(db, ren, PerfilArquivo::Padrao, false, QString());
    // A refusal comes back as a value and not as an exception, so it is turned into one here;
    // otherwise the commit below would keep a renumbering without its archive row.
    if (g.recusa) throw std::runtime_error(g.recusa->mensagem.toStdString());
    t.commit();
    return r;
}

// Moves details only: both folder rows stay, and kinds that are not ticked keep the origin key.
// The distribution goes through its own service on the same connection, the others through plain
// updates.
void GravaTransferenciaPasta(db::Database& db, const QString& origem, const QString& destino,
                             const OpcoesTransferencia& o, const QString& usuario)
{
    db::Transaction t(db);
    const db::Params chaves{{sTrp("destino"), destino}, {sTrp("origem"), origem}};
    if (o.distribuicao) folders::ServicoDistribuicao(db).transfere(origem, destino);
    // The movement carries both the folder's key and its numeric id, so id_pasta is looked up from
    // the destination in the same statement; changing the key alone would leave the id pointing at
    // the origin.
    if (o.movimentacao)
        db.exec(sTrp("UPDATE Rirod_ProcMov SET Codigo_Comp = :destino, "
                     "id_pasta = (SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :destino) "
                     "WHERE Codigo_Comp = :origem"),
                chaves);
    // Time sheets and expenses carry the folder's key in two columns.
    for (const char* tabela : {"Rirod_FichaT", "Rirod_Debite"}) {
        // The names are wrapped to compare their text; comparing the bare char pointers would
        // compare addresses.
        const bool marcada = QLatin1String(tabela) == QLatin1String("Rirod_FichaT") ? o.fichaTempo : o.debite;
        if (!marcada) continue;
        // Each column has its own UPDATE and its own condition, so a row that holds the origin key
        // in just one of the two has only that one changed.
        for (const char* coluna : {"Pasta", "Codigo_Comp"})
            db.exec(sTrp("UPDATE ") + QString::fromLatin1(tabela) + sTrp(" SET ") + QString::fromLatin1(coluna) +
                        sTrp(" = :destino WHERE ") + QString::fromLatin1(coluna) + sTrp(" = :origem"),
                    chaves);
    }
    if (o.objetos)
        db.exec(sTrp("UPDATE Rirod_ObjetosMov SET Codigo_Comp = :destino WHERE Codigo_Comp = :origem"), chaves);
    // Written whatever was ticked, even when no row moved; the caller should test alguma() first
    // if an empty transfer is not to be recorded.
    core::GravaSegNaConexao(db, usuario, sTrp("Tpastas"), sTrp("TR.Movimentacao"), destino, origem,
                            sTrp("Troca de númeração"));
    t.commit();
}

// Reads each source row afresh and inserts a new one, leaving the source untouched. An ident given
// twice is copied twice.
int CopiaMovimentacoesPasta(db::Database& db, const QList<int>& idents, const QString& destino)
{
    // Only these columns are carried over. Ident is left out because it identifies the source row,
    // and the folder's key and id because they are set from the destination; a new column of the
    // table is not copied until it is added here.
    static const char* const kColunasCopia[] = {"Data",        "Advogado",     "CodMov",          "Valor",
                                               "Documento",   "MCliente",     "Descricao",       "Prazo",
                                               "Descisao",    "Debite",       "FichaT",          "Tribunal",
                                               "Arquivado",   "Exportado",    "M_Distribuicao",  "Data_Mov",
                                               "Obs_expl",    "moeda_correcao", "documento_criado", "faturada",
                                               "fatura"};
    // The table's real column names are read once, so a listed column it lacks is skipped and the
    // others are written in the database's own spelling: "Data_Mov" finds "DATA_MOV" and is stored
    // under that name.
    const QStringList existentes = db.columnNames(sTrp("Rirod_ProcMov"));
    int copiadas = 0;
    db::Transaction t(db);
    for (int ident : idents) {
        db::Query q = db.select(sTrp("SELECT * FROM Rirod_ProcMov WHERE Ident = :i"), {{sTrp("i"), ident}});
        // One unknown ident stops the run before the commit, so the copies made earlier in the
        // same call are dropped too.
        if (!q.next()) throw std::runtime_error("Movimentação inexistente: " + std::to_string(ident));
        QVariantMap colunas;
        colunas.insert(sTrp("Codigo_Comp"), destino);
        for (const char* c : kColunasCopia) {
            const QString nome = QString::fromLatin1(c);
            for (const QString& e : existentes)
                if (e.compare(nome, Qt::CaseInsensitive) == 0) {
                    colunas.insert(e, q.value(e));
                    break;
                }
        }
        // Taken from the destination and not from the source row, so that the copy's id and key
        // name the same folder.
        colunas.insert(sTrp("id_pasta"),
                       db.scalar(sTrp("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{sTrp("p"), destino}}));
        // A result of 0 is not counted and does not stop the loop, so the answer can be lower than
        // the number of idents.
        if (folders::InsereMovimentacao(db, colunas) != 0) ++copiadas;
    }
    t.commit();
    return copiadas;
}

} // namespace lavrix::case_utilities
