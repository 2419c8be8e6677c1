/*
 * Turns the generator's criteria into bound statements, runs them and keeps the rows in one array
 * indexed by ConjuntoGeral. MontaInstrucoesImpressao only builds text and parameters, so a page
 * error shows before anything is read. AbreConjuntosGerador then fills the sets through
 * TdmRelatorios. AbreTrabalhistaGerador has to come last, because its statements are built from
 * the folder codes already read into the Pastas set.
 */
#include "reports/data/dadosimpressaogerador.h"

#include "platform/db/sqlcondition.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/rules/impressaogerador.h"

namespace lavrix::reports {

namespace {

// Upper bound on the folder codes bound in one labour statement; a longer list is split over
// several statements.
const int kLoteTrabalhista = 500;

QString ti(const char* t) { return QString::fromUtf8(t); }

// "SELECT * FROM <view> WHERE pasta IN (<codes>) AND <page> AND <extra> ORDER BY <ordem>".
InstrucaoConjuntoGeral detalhe(ConjuntoGeral conjunto, const db::SqlCondition& codigos, const db::SqlCondition& pagina,
                               const db::SqlCondition& extra, const QString& ordem, const QString& prefixo)
{
    // The sub-select's text and its values travel together in one condition, so its placeholders
    // are numbered along with those of the page and extra conditions.
    const db::SqlCondition dasPastas(ti("pasta IN (") + codigos.positionalSql() + ti(")"), codigos.values());
    const db::SqlCondition onde = dasPastas && pagina && extra;
    InstrucaoConjuntoGeral r;
    r.conjunto = conjunto;
    r.sql = ti("SELECT * FROM ") + nomeVisao(visaoDoConjunto(conjunto)) + ti(" WHERE ") + onde.text(prefixo) + ti(" ORDER BY ") + ordem;
    // The prefix must be the one given to text() above, otherwise the parameter names would not
    // match those in the statement.
    r.params = onde.params(prefixo);
    return r;
}

} // namespace

// On a page error the result carries the message and no statements, since the pages are checked
// before the first one is added. Callers should test ok() before opening the sets.
InstrucoesImpressaoGerador MontaInstrucoesImpressao(const CriteriosRelatorio& c, const SQLRelatorio& s)
{
    InstrucoesImpressaoGerador r;
    const CondicaoPagina mov = MontaSQLViewMov(c), obj = MontaSQLViewObj(c), dist = MontaSQLViewDist(c), litis = MontaSQLViewLitis(c),
                         naocli = MontaSQLViewNaocli(c);
    for (const CondicaoPagina* p : {&mov, &obj, &dist, &litis, &naocli})
        if (!p->ok()) {
            r.erro = p->erro;
            return r;
        }
    r.conjuntos << InstrucaoConjuntoGeral{ConjuntoGeral::Pastas, s.SQLPastas.text(ti("p")), s.SQLPastas.params(ti("p"))};

    // "Somente Autorizadas" / "Somente não Autorizadas" (a movement without
    // the mark is not authorised).
    db::SqlCondition autorizadas;
    // Any other value leaves the condition empty, so both kinds are read.
    if (c.movimentacoes == 1) autorizadas = db::SqlCondition(ti("MCliente = ?"), {1});
    else if (c.movimentacoes == 2) autorizadas = db::SqlCondition(ti("COALESCE(MCliente, 0) = ?"), {0});
    const QString ordemMov = OrdemMovimentacoes(c.movimentacoesFiltro, c.movDatas);
    // The view marks a guarantee (a judicial deposit) with Garantia 1.
    const db::SqlCondition semGarantia = autorizadas && db::SqlCondition(ti("COALESCE(Garantia, 0) <> ?"), {1});
    // With semGarantia this splits the movements in two: Garantia 1 goes to the guarantees, and 0,
    // NULL or another value to the movements. Both halves share the authorisation filter, page
    // condition and ordering.
    const db::SqlCondition garantia = autorizadas && db::SqlCondition(ti("Garantia = ?"), {1});
    r.conjuntos << detalhe(ConjuntoGeral::Movimentacoes, s.SQLCodigos, mov.condicao, semGarantia, ordemMov, ti("m"));
    // The restriction to current lawsuits needs both options on; with either one off, all the
    // lawsuits that meet the page condition are read.
    const db::SqlCondition atual = c.usaNovaDistribuicao && c.exibeAtual ? db::SqlCondition(ti("Atual = ?"), {1}) : db::SqlCondition();
    r.conjuntos << detalhe(ConjuntoGeral::Distribuicoes, s.SQLCodigos, dist.condicao, atual, OrdemDetalhe(c.distribuicoes), ti("d"));
    r.conjuntos << detalhe(ConjuntoGeral::Objetos, s.SQLCodigos, obj.condicao, {}, OrdemDetalhe(c.objetos), ti("o"));
    r.conjuntos << detalhe(ConjuntoGeral::Litisconsortes, s.SQLCodigos, litis.condicao, {}, OrdemDetalhe(c.litis), ti("l"));
    r.conjuntos << detalhe(ConjuntoGeral::NaoClientes, s.SQLCodigos, naocli.condicao, {}, OrdemDetalhe(c.naoClientes), ti("n"));
    r.conjuntos << detalhe(ConjuntoGeral::Garantias, s.SQLCodigos, mov.condicao, garantia, ordemMov, ti("g"));
    // The installation variant reads no unfoldings.
    if (!c.variante) r.conjuntos << detalhe(ConjuntoGeral::Desdobramentos, s.SQLCodigos, {}, {}, ti("pasta"), ti("u"));
    return r;
}

// 1200 folders give three statements, of 500, 500 and 200 codes; an empty list gives none. ORDER
// BY sorts within one statement only, so across batches the rows follow the order of the folder
// list.
QList<InstrucaoConjuntoGeral> InstrucoesTrabalhista(const QStringList& pastas)
{
    QList<InstrucaoConjuntoGeral> r;
    for (int de = 0; de < pastas.size(); de += kLoteTrabalhista) {
        QVariantList lote;
        for (int i = de; i < std::min<int>(de + kLoteTrabalhista, pastas.size()); ++i) lote << pastas[i];
        const db::SqlCondition em = db::SqlCondition::in(ti("Pasta"), lote);
        InstrucaoConjuntoGeral t;
        t.conjunto = ConjuntoGeral::Trabalhista;
        // Nexo and Responsabilidade become text in the statement itself: 0 reads 'Sim', any other
        // value, NULL included, 'Não'.
        t.sql = ti("SELECT Usuario, Data_Cad, Pasta, Numero_Matricula, Data_Admissao, Data_Demissao, TipoContrato, Empregador, "
                   "ContratoAtivo, Perito, PeritoMedico, PeritoEngenheiro, JuizPrimeiraInstancia, RelatorSegundaInstancia, RelatorTS, "
                   "RelatorSTF, Laudo, LaudoMedico, LaudoEngenheiro, Caracterizacao, "
                   "CASE WHEN Nexo = 0 THEN 'Sim' ELSE 'Não' END AS Nexo, "
                   "CASE WHEN Responsabilidade = 0 THEN 'Sim' ELSE 'Não' END AS Responsabilidade, CapacidadeLaboral, ID, "
                   "PeritoContabil, Total, Valor_Liquido FROM vw_rirod_Trabalhista_comp WHERE ") +
                em.text(ti("t")) + ti(" ORDER BY Pasta, ID");
        t.params = em.params(ti("t"));
        r << t;
    }
    return r;
}

DadosRelatorioGerador::DadosRelatorioGerador()
{
    // The array position is the enum value, so the enumerators must stay consecutive from 0 and
    // match the array's size.
    for (std::size_t i = 0; i < conjuntos.size(); ++i) conjuntos[i].conjunto = ConjuntoGeral(i);
}

QStringList DadosRelatorioGerador::pastas() const
{
    const ConjuntoRelatorio& p = (*this)[ConjuntoGeral::Pastas];
    const int col = p.coluna(ti("Pasta"));
    QStringList r;
    // A folder set that has not been read has no columns, and so yields no codes.
    if (col < 0) return r;
    for (const QVariantList& l : p.linhas) r << l[col].toString();
    return r;
}

void AbreConjuntosGerador(TdmRelatorios& dm, const InstrucoesImpressaoGerador& instrucoes, const QDate& dataCorrecao,
                          DadosRelatorioGerador& dados)
{
    for (const InstrucaoConjuntoGeral& i : instrucoes.conjuntos)
        dados[i.conjunto] = dm.AbreConjunto(i.conjunto, i.sql, i.params, dataCorrecao);
}

void AbreTrabalhistaGerador(TdmRelatorios& dm, DadosRelatorioGerador& dados)
{
    const QList<InstrucaoConjuntoGeral> instrucoes = InstrucoesTrabalhista(dados.pastas());
    ConjuntoRelatorio& t = dados[ConjuntoGeral::Trabalhista];
    // Rows of an earlier reading are dropped, but the columns are set again, so a print without
    // folders still finds a labour set with its columns and no rows.
    t = ConjuntoRelatorio{};
    t.conjunto = ConjuntoGeral::Trabalhista;
    t.colunas = colunasConjunto(ConjuntoGeral::Trabalhista, dm.catalogos());
    dados.trabalhistaLido = !instrucoes.isEmpty();
    for (const InstrucaoConjuntoGeral& i : instrucoes) {
        ConjuntoRelatorio lote = dm.AbreConjunto(i.conjunto, i.sql, i.params);
        // The batches are appended in turn; the rows can be moved because lote is discarded after
        // each pass.
        for (auto& l : lote.linhas) t.linhas.push_back(std::move(l));
    }
}

} // namespace lavrix::reports
