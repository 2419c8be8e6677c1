/*
 * Loads stored publications into the work table and marks them for the treatment grid.
 * TrataPublicacoes runs fixed steps that share the temporary tables: select and consolidate the
 * rows, split publications that match several folders, mark those already imported, then apply the
 * ignore list, the discard list and the duplicates check. The marking steps are shared with the
 * file import. The remaining methods turn the marks into the row lists and the status word, and
 * AuditoriaPublicacao writes the audit rows.
 */
#include "publications/rules/tratapublicacoes.h"

#include "core/audit/audit.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "publications/data/importacaostore.h"
#include "publications/data/tratamentostore.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "platform/text/texthelpers.h"


namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// Step 8: one stored publication per further folder of a parent.
int criaClones(db::Database& db, const OpcoesTratamento& o)
{
    // The pairs are read in full before the first clone is made. Each clone then has its own
    // transaction, so an error keeps the clones already finished.
    const QList<PublicacaoNaPasta> pares = PastasParaClonar(db);
    int criados = 0;
    for (const PublicacaoNaPasta& par : pares) {
        db::Transaction t(db);
        const qint64 novo = ClonaPublicacao(db, par.id, par.pasta);
        // The parent's rows for this folder move to the new publication, so that a later mark by
        // publication id no longer touches the parent's other folders.
        TrocaPublicacaoDasLinhas(db, par.id, novo, par.pasta);
        AuditoriaPublicacao(db, s("ImportPub"), s("Tratar:InsereClones"), s("Clones"), s("Pai:") + QString::number(par.id), par.pasta,
                  o.usuario);
        t.commit();
        ++criados;
    }
    return criados;
}

// Step 9: publications whose content key is already a movement of the folder.
void marcaJaImportadas(db::Database& db, const OpcoesTratamento& o)
{
    for (const PublicacaoNaPasta& par : PublicacoesJaImportadas(db)) {
        db::Transaction t(db);
        // Only an untreated publication gets the folder and status 1; one with another status
        // keeps it. Its rows are marked in both cases.
        if (par.status == 0) {
            PoePublicacaoNaPasta(db, par.id, par.pasta);
            AlteraTratamentoPublicacoes(db, {par.id},
                                        {.status = 1, .acao = s("JA_IMPORT_PASTA_") + par.pasta, .usuario = o.usuario, .data = {}});
        }
        MarcaLinhasJaImportadas(db, par.id);
        t.commit();
    }
}

QString detalhes(db::Database& db)
{
    const QChar cr(QLatin1Char('\r'));
    QString r;
    for (const LinhaSemPasta& l : LinhasSemPasta(db)) {
        r += s("Sequencial    : ") + QString::number(l.sequencial) + cr;
        r += s("Codigo Pasta  : ") + l.pasta + cr;
        r += s("Cliente       : ") + l.cliente + cr;
        r += s("publicação    : ") + l.publicacao.date().toString(QStringLiteral("dd/MM/yyyy")) + cr;
        r += s("Processo      : ") + l.numero + cr;
        r += s("Tribunal      : ") + l.tribunal + cr;
        r += s("Decisão       : ") + l.decisao + cr;
        r += cr;
        r += s("Motivo        : Processo não localizado") + cr;
        r += QString(48, QLatin1Char('_')) + cr;
    }
    return r;
}

} // namespace

// The last values are passed on in another order: cliente and valor go before par5. Writing on the
// caller's connection ties the row to the transaction open there.
void AuditoriaPublicacao(db::Database& db, const QString& arquivo, const QString& operacao, const QString& par1,
                         const QString& par2, const QString& par5, const QString& usuario, const QString& cliente, double valor)
{
    core::GravaSegNaConexao(db, usuario, arquivo, operacao, par1, par2, cliente, Currency::fromDouble(valor), par5);
}

ResultadoTratamento TrataPublicacoes(db::Database& db, const OpcoesTratamento& o)
{
    ResultadoTratamento r;
    // The parsed list decides, not the text: when no id comes out of it, both dates of the range
    // are required.
    const bool porIds = !ListaIds(o.ids).isEmpty();
    if (!porIds && !(o.de.isValid() && o.ate.isValid())) {
        r.aviso = s("Selecione quais publicações deseja tratar!");
        return r;
    }
    CriarTabelaTemporaria(db, TabelaTrabalho, true);
    CriarTabelaTemporaria(db, TabelaStaging, false);
    MontaSelecaoTratamento(db, ListaIds(o.ids), o.de, o.ate);
    MontaClonadasTratamento(db);
    InsereCandidatosTratamento(db, o.retiraZeros, porIds, o.de, o.ate);
    ConsolidaTrabalhoTratamento(db);
    // 7. The store's folder of publications that have none.
    DefinePastaDasPublicacoes(db);

    // Clones come before the check for imported ones, because that check marks rows by publication
    // id alone. Without the split, a movement in one folder would mark the rows of the other
    // folders too.
    r.clones = criaClones(db, o);
    marcaJaImportadas(db, o);

    OpcoesImportacao marcas;
    marcas.layout = -1;  // no RodOdu log behind stored publications
    marcas.usaDataDisponibilizacao = o.usaDataDisponibilizacao;
    marcas.usuario = o.usuario;
    MarcaIgnoradas(db, marcas);
    // An error in the discard list is logged and the treatment goes on to the steps below. An
    // error in the ignore list above is not caught here.
    try {
        db::Transaction t(db);
        MarcaDesprezadas(db, marcas);
        t.commit();
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao aplicar a lista de processos desprezados no tratamento: ") + QString::fromUtf8(e.what()));
    }
    if (!o.usaNovaDistribuicao) PastasPorNumeroTratamento(db);
    MarcaDuplicadas(db);

    r.linhas = LinhasDoTrabalho(db);
    // Read near the end, since the lookup by number above comes after the marks and the details
    // should show the final rows.
    if (o.detalhes) r.detalhes = detalhes(db);
    return r;
}

bool ListasMarcacao::contem(const QString& lista, const QString& valor)
{
    // The commas on both sides keep a value from matching inside a longer one: "1" is not found in
    // ",12,".
    return lista.contains(QLatin1Char(',') + valor + QLatin1Char(','));
}

void ListasMarcacao::adiciona(QString& lista, const QString& valor)
{
    // The list must already start with a comma: "," plus "5" gives ",5,". Without the first comma
    // the value would not be found again.
    if (!contem(lista, valor)) lista += valor + QLatin1Char(',');
}

void ListasMarcacao::remove(QString& lista, const QString& valor)
{
    // One comma is put back so that the neighbours stay separated: ",5,7," without "5" is ",7,",
    // and ",5," becomes ",".
    lista.replace(QLatin1Char(',') + valor + QLatin1Char(','), QStringLiteral(","));
}

ListasMarcacao MontaListasMarcacao(db::Database& db)
{
    ListasMarcacao l;
    // Before any load there is no work table, and the three lists stay at ",".
    if (!TabelaTemporariaExiste(db, TabelaTrabalho)) return l;
    for (const MarcasLinha& m : MarcasDasLinhas(db)) {
        if (m.ignorado) ListasMarcacao::adiciona(l.ignoradas, QString::number(m.sequencial));
        // Discards are listed by lawsuit number, so several rows with the same number give one
        // entry; the other two lists go by row.
        if (m.desprezada) ListasMarcacao::adiciona(l.desprezadas, m.numero);
        if (m.importado) ListasMarcacao::adiciona(l.importadas, QString::number(m.sequencial));
    }
    return l;
}

QString LegendaLinha(bool importado, bool desprezada, bool ignorado, bool duplicada, const QString& numProcesso,
                     const QString& codigoComp)
{
    // The user's marks come before the missing data: a discarded row without a folder shows
    // "Desprezado", not "Sem pasta".
    if (importado) return s("Importado");
    if (desprezada) return s("Desprezado");
    if (ignorado) return s("Ignorado");
    if (duplicada) return s("Duplicada");
    if (numProcesso.trimmed().isEmpty()) return s("Sem processo");
    if (codigoComp.trimmed().isEmpty()) return s("Sem pasta");
    return s("Pasta cadastrada");
}

} // namespace lavrix::publications
