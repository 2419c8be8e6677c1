#include "billing/rules/planilhafaturamento.h"

#include "billing/rules/ajustefaturamento.h"
#include "billing/rules/faturamentominimo.h"
#include "billing/rules/regrasgeracaofatura.h"
#include "billing/rules/tiposfaturamento.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/money/valormoeda.h"
#include "platform/db/sqlfunctions.h"
#include "platform/money/exactamount.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <atomic>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// The plain text of an amount inside descriptions ("150.00"); the
// PostgreSQL twin is in the program-objects script.
const db::SqlFunctionRegistrar valorTextoFunction("ValorTexto", 1, [](const QVariantList& a) -> QVariant {
    if (a.value(0).isNull()) return QVariant();
    return Currency::fromVariant(a.value(0)).toString(2);
});

std::atomic<int> planilhaSequencia{0};

const char* const kPlanilhaSemFiltro = "É necessário selecionar ao menos um filtro para continuar com a pesquisa.";
const char* const kPlanilhaMoedas =
    "É necessário informar o contrato para realizar o faturamento usando o conceito de múltiplas moedas.";


} // namespace

struct PlanilhaFaturamento::Contexto {
    ContextoTipos tipos;
    // The guaranteed minimum's lines as written, and those of each row of
    // the worksheet (row Ordem is index): linhas() reads back only the rows'
    // order and client name.
    QList<LinhaPlanilha> minimo;
    QList<QList<int>> gruposMinimo;
    // The lines of each worksheet row of the lines kept in memory (row Ordem
    // is index; see insereGruposMemoria), written for the first comGrupos
    // lines of memoria.
    QList<QList<int>> gruposMemoria;
    qsizetype comGrupos = 0;

    // The kinds' lines kept in memory and their rows' groups dropped.
    void esqueceMemoria()
    {
        tipos.memoria.clear();
        tipos.lotesMemoria.clear();
        gruposMemoria.clear();
        comGrupos = 0;
    }
};

CriteriosFatCont criteriosCopiaPorPasta(CriteriosFatCont c)
{
    c.umPorProcesso = true;
    c.contaIdentificadora = false;
    c.detalharProcessos = false;
    return c;
}

PlanilhaFaturamento::PlanilhaFaturamento(db::Database db, const QString& prefixo)
    : m_db(std::move(db))
{
    // Temporary tables belong to the session; the number keeps two objects
    // on one connection apart.
    m_tabela = prefixo + s("_") + QString::number(++planilhaSequencia);
    m_contratoPadrao = [](const QString& cliente, const QString& conta) {
        return core::Get_Contrato_Default(cliente, conta, s("Cliente"), QString());
    };
}

PlanilhaFaturamento::~PlanilhaFaturamento() { fecha(); }

void PlanilhaFaturamento::fecha()
{
    if (!m_aberta) return;
    m_aberta = false;
    try {
        m_db.exec(s("DROP TABLE IF EXISTS %1").arg(m_tabela));
    } catch (const std::exception&) {
        // A lost connection took the table with it.
    }
}

ResultadoPesquisa PlanilhaFaturamento::valida(const CriteriosFatCont& c)
{
    using S = ResultadoPesquisa::Situacao;
    if (!c.fatAtivos && !c.fatEncerrados && !c.fatNovos && !c.fatCond && !c.fatLitis && !c.contaIdentificadora)
        return {S::SemFiltro, s(kPlanilhaSemFiltro)};
    if (c.multiplasMoedas && c.contrato.trimmed().isEmpty()) return {S::ContratoObrigatorio, s(kPlanilhaMoedas)};
    if (c.fatMinimo) {
        // The billing month instead of the period.
        if (const std::optional<QString> m = ValidaMesAnoFatMinimo(c.mesAno)) return {S::MesAnoInvalido, *m};
        return {};
    }
    if (!QDate::fromString(c.inicio.trimmed(), s("dd/MM/yyyy")).isValid()) return {S::InicioInvalido, s("Data Início inválida!")};
    if (!QDate::fromString(c.fim.trimmed(), s("dd/MM/yyyy")).isValid()) return {S::FimInvalido, s("Data Fim inválida!")};
    return {};
}

ResultadoPesquisa PlanilhaFaturamento::abre(const CriteriosFatCont& c)
{
    const ResultadoPesquisa r = valida(c);
    if (!r.pronta()) return r;
    QDate inicio = QDate::fromString(c.inicio.trimmed(), s("dd/MM/yyyy"));
    QDate fim = QDate::fromString(c.fim.trimmed(), s("dd/MM/yyyy"));
    if (c.fatMinimo) {
        inicio = QDate::fromString(s("01/") + c.mesAno.trimmed(), s("dd/MM/yyyy"));
        fim = inicio.addMonths(1).addDays(-1);
    }
    fecha();
    m_criterios = c;
    m_inicio = inicio;
    m_fim = fim;
    m_ctx = std::make_shared<Contexto>();
    m_ctx->tipos = montaContexto(m_db, c, m_tabela, inicio, fim);
    if (m_linhasNaTabela || m_soContratos) m_ctx->tipos.emMemoria = false;
    m_ctx->tipos.soContratos = m_soContratos && !c.fatMinimo;
    const QVariant dataFatMov = m_db.scalar(s("SELECT DataFatMov FROM Rirod_Default_ ORDER BY Id LIMIT 1"));
    m_ctx->tipos.dataFatMov = dataFatMov.toDateTime().date();
    if (!m_ctx->tipos.dataFatMov.isValid()) m_ctx->tipos.dataFatMov = dataFatMov.toDate();
    if (c.multiplasMoedas) {
        // The run's rates, read once per currency.
        auto taxas = std::make_shared<QHash<QString, std::optional<Currency>>>();
        db::Database base = m_db;
        m_ctx->tipos.converte = [taxas, base](const QString& de, const QString& para, Currency v) mutable {
            if (de == para) return v;
            auto taxa = [&](const QString& moeda) -> std::optional<Currency> {
                if (moeda == QLatin1String("R$")) return Currency(1);
                if (!taxas->contains(moeda))
                    taxas->insert(moeda, core::dbfunctions::DescobreValorMoeda(base, QDate::currentDate(), moeda));
                return taxas->value(moeda);
            };
            const auto origem = taxa(de);
            const auto destino = taxa(para);
            if (!origem || !destino || destino->isZero()) return Currency();
            return mulDiv(v, *origem, *destino);
        };
    }
    m_db.exec(criacaoPlanilha(m_ctx->tipos));
    // Each kind looks up the contracts that have lines.
    if (m_ctx->tipos.soContratos) m_db.exec(s("CREATE INDEX %1_contrato ON %1 (Contrato, Cliente)").arg(m_tabela));
    m_aberta = true;
    return {};
}

void PlanilhaFaturamento::aplicaTipo(int tipoFat)
{
    if (!m_aberta) return;
    ContextoTipos& ctx = m_ctx->tipos;
    switch (tipoFat) {
    case 1: tipo1Ativos(ctx); break;
    case 2: tipo2Encerrados(ctx); break;
    case 3: tipo3Novos(ctx); break;
    case 4: tipo4Condicoes(ctx); break;
    case 5: tipo5FaixaFixa(ctx); break;
    case 6: tipo6FaixaAcumulativaSetor(ctx); break;
    case 7: tipo7FaixaAcumulativaContrato(ctx); break;
    case 8: tipo8Litis(ctx); break;
    case 9: tipo9Movimentos(ctx); break;
    case 10: tipo10FaixasPercentuais(ctx); break;
    case 11: tipo11Fases(ctx); break;
    default: break;
    }
}

std::vector<int> PlanilhaFaturamento::passos(const CriteriosFatCont& c)
{
    // The guaranteed minimum is one step of its own (0 here).
    if (c.fatMinimo) return {0};
    std::vector<int> k;
    if (c.fatAtivos) k.push_back(1);
    if (c.fatEncerrados) k.push_back(2);
    if (c.fatNovos) k.push_back(3);
    if (c.fatCond) k.insert(k.end(), {4, 5, 6, 7});
    if (c.fatLitis) k.push_back(8);
    if (c.fatCond) {
        k.push_back(9);
        if (TemAjusteFaturamento(c.perfil, DiferencaFaturamento::FaixasPercentuais)) k.push_back(10);
        k.push_back(11);
    }
    return k;
}

ResultadoPesquisa PlanilhaFaturamento::pesquisa(const CriteriosFatCont& c, const ui::Avanco& avanco)
{
    ResultadoPesquisa r = abre(c);
    if (!r.pronta()) return r;
    const std::vector<int> etapas = passos(c);
    const int total = int(etapas.size());
    bool cancelada = false;
    {
        db::Transaction t(m_db);
        // A worksheet of the whole firm reads most of its folders: on
        // PostgreSQL its joins are then hashed, not probed folder by folder
        // (the governing contract's OR makes the planner expect a few rows).
        // Not with the conditions' place limits, whose per-folder subquery
        // joins need their nested loops, nor for the guaranteed minimum. The
        // setting lasts the kinds' statements and is put back after them.
        const bool daFirma = m_db.engine() == db::Engine::PostgreSQL && !c.fatMinimo && c.cliente.isEmpty() &&
                             c.contrato.isEmpty() && c.pasta.isEmpty() && c.clienteVinculado.isEmpty() &&
                             !m_ctx->tipos.comLocaisCondicao;
        QString nestloop;
        if (daFirma) {
            nestloop = m_db.scalar(s("SELECT current_setting('enable_nestloop')")).toString();
            m_db.exec(s("SET LOCAL enable_nestloop = off"));
        }
        qsizetype linhasMinimo = -1;
        for (int i = 0; i < total && !cancelada; ++i) {
            if (avanco && !avanco(i, total)) {
                cancelada = true;
                break;
            }
            if (etapas[size_t(i)] == 0) {
                m_ctx->minimo = MontaFaturamentoMinimo(m_ctx->tipos, &m_ctx->gruposMinimo);
                linhasMinimo = m_ctx->minimo.size();
            } else {
                aplicaTipo(etapas[size_t(i)]);
            }
        }
        if (!cancelada && c.umPorProcesso && !c.fatMinimo) descricoesPorPasta(m_ctx->tipos);
        if (!cancelada) escreveGrupos();
        if (daFirma) m_db.scalar(s("SELECT set_config('enable_nestloop', :v, true)"), {{s("v"), nestloop}});
        if (!cancelada && avanco && !avanco(total, total)) cancelada = true;
        if (!cancelada) {
            t.commit();
            // The guaranteed minimum without a line leaves the worksheet closed.
            if (linhasMinimo == 0) fecha();
        }
    }
    if (cancelada) {
        // The transaction rolled the lines back; the empty worksheet goes too.
        m_ctx->minimo.clear();
        m_ctx->gruposMinimo.clear();
        m_ctx->esqueceMemoria();
        fecha();
        return {ResultadoPesquisa::Situacao::Cancelada, s("Pesquisa cancelada.")};
    }
    return r;
}

PlanilhaFaturamento::ContratosComLinhas PlanilhaFaturamento::contratosComLinhas() const
{
    ContratosComLinhas out;
    if (!m_aberta) return out;
    escreveGrupos();
    // Every line linhas() keeps (equal lines added up still leave one).
    QString sql = s("SELECT DISTINCT t.Contrato, t.Cliente, CASE WHEN t.TipoFat BETWEEN 1 AND 3 THEN 0 ELSE 1 END AS Grupo "
                    "FROM %1 t LEFT JOIN Rirod_CliFor cf ON cf.Codigo = t.Cliente")
                      .arg(m_tabela);
    if (m_criterios.somenteClientesAtivos) sql += s(" WHERE cf.Status = 'Ativo'");
    db::Database base = m_db;
    db::Query q = base.select(sql);
    while (q.next())
        (q.toInt(s("Grupo")) == 0 ? out.grupos : out.condicoes)
            .insert(chaveContrato(q.text(s("Contrato")), q.text(s("Cliente"))));
    return out;
}

std::vector<LinhaPlanilha> PlanilhaFaturamento::le(const QString& sql) const
{
    std::vector<LinhaPlanilha> out;
    db::Database base = m_db;
    const bool porPasta = m_ctx && m_ctx->tipos.porPasta;
    const bool detalhe = m_ctx && m_ctx->tipos.detalhe;
    // The worksheet's row count bounds what the statement returns: reserved
    // once, so a firm's month is not moved over and over while it grows.
    out.reserve(std::size_t(base.scalar(s("SELECT COUNT(*) FROM %1").arg(m_tabela)).toLongLong()));
    db::Query q = base.select(sql);
    // Columns by position, found once: a firm's month has hundreds of
    // thousands of lines.
    const auto coluna = [&](const char* nome) { return q.columnIndex(s(nome)); };
    const auto texto = [&](int i) { return i < 0 ? QString() : q.value(i).toString(); };
    const int cCliente = coluna("Cliente"), cSetor = coluna("Setor"), cD1 = coluna("Descricao1"),
              cD2 = coluna("Descricao2"), cD3 = coluna("Descricao3"), cValor = coluna("Valor"),
              cContrato = coluna("Contrato"), cTipo = coluna("Tipo"), cTipoFat = coluna("TipoFat"),
              cConta = coluna("PRConta"), cProcesso = coluna("processo"), cMov = coluna("movimentacao"),
              cIdent = coluna("IdentProcMov"), cPasta = coluna("Codigo_pasta"), cNum = coluna("NumPrc1"),
              cVara = coluna("vara_"), cComarca = coluna("comarca"), cUf = coluna("uf"), cNome = coluna("NomeCli"),
              cIdPasta = coluna("Id_Pasta"), cIdMinimo = coluna("Id_FatMinimo"), cSaldo = coluna("FatSaldo"),
              cValorOr = coluna("ValorOr");
    const bool minimo = m_ctx && m_ctx->tipos.minimo;
    while (q.next()) {
        LinhaPlanilha l;
        l.cliente = texto(cCliente);
        l.setor = texto(cSetor);
        l.descricao1 = texto(cD1);
        l.descricao2 = texto(cD2);
        l.descricao3 = texto(cD3);
        if (const QVariant v = q.value(cValor); !v.isNull()) l.valor = q.money(cValor);
        l.contrato = texto(cContrato);
        l.tipo = q.value(cTipo).toInt();
        l.tipoFat = q.value(cTipoFat).toInt();
        l.prConta = texto(cConta);
        l.processo = texto(cProcesso);
        l.movimentacao = texto(cMov);
        l.datamov = q.dateTime(s("datamov"));
        if (const QVariant v = q.value(cIdent); !v.isNull()) l.identProcMov = v.toInt();
        if (porPasta) l.codigoPasta = texto(cPasta);
        if (detalhe) {
            l.numPrc1 = texto(cNum);
            l.vara = texto(cVara);
            l.comarca = texto(cComarca);
            l.uf = texto(cUf);
        }
        if (cNome >= 0) l.nomeCli = texto(cNome);
        if (minimo) {
            l.idPasta = q.value(cIdPasta).toInt();
            l.idFatMinimo = q.value(cIdMinimo).toInt();
            l.fatSaldo = q.value(cSaldo).toInt() != 0;
            l.valorOr = q.money(cValorOr);
        }
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<LinhaPlanilha> PlanilhaFaturamento::linhasBrutas() const
{
    if (!m_aberta || m_ctx->tipos.soContratos) return {};
    // The guaranteed minimum's lines as written, in their order (Ordem).
    if (m_ctx && m_ctx->tipos.minimo) return {m_ctx->minimo.cbegin(), m_ctx->minimo.cend()};
    if (m_ctx && !m_ctx->tipos.memoria.isEmpty()) {
        // The table's lines with each kind's lines kept in memory where the
        // kind came among them.
        const LinhasEmMemoria& memoria = m_ctx->tipos.memoria;
        const QList<std::pair<int, qsizetype>>& lotes = m_ctx->tipos.lotesMemoria;
        std::vector<LinhaPlanilha> tabela = le(s("SELECT * FROM %1 WHERE Ordem IS NULL").arg(m_tabela));
        std::vector<LinhaPlanilha> out;
        out.reserve(tabela.size() + std::size_t(memoria.size()));
        qsizetype lote = 0;
        const auto ateLinha = [&](std::size_t n) {
            for (; lote < lotes.size() && std::size_t(lotes[lote].first) <= n; ++lote) {
                const qsizetype fim = lote + 1 < lotes.size() ? lotes[lote + 1].second : memoria.size();
                for (qsizetype i = lotes[lote].second; i < fim; ++i) out.push_back(memoria[i]);
            }
        };
        for (std::size_t r = 0; r < tabela.size(); ++r) {
            ateLinha(r);
            out.push_back(std::move(tabela[r]));
        }
        ateLinha(std::numeric_limits<std::size_t>::max());
        return out;
    }
    return le(s("SELECT * FROM %1").arg(m_tabela));
}

void PlanilhaFaturamento::despejaMemoria() const
{
    // The lines go into the table as the kinds would have written them, in
    // place of their groups' rows.
    ContextoTipos& ctx = m_ctx->tipos;
    db::Database base = m_db;
    db::Transaction t(base);
    base.exec(s("DELETE FROM %1 WHERE Ordem IS NOT NULL").arg(m_tabela));
    for (const QList<LinhaPlanilha>& lote : ctx.memoria.lotes()) insereLinhas(ctx, lote);
    t.commit();
    m_ctx->esqueceMemoria();
}

void PlanilhaFaturamento::escreveGrupos() const
{
    // Once per search, and again for lines a kind run alone added since.
    ContextoTipos& ctx = m_ctx->tipos;
    if (ctx.memoria.size() == m_ctx->comGrupos) return;
    db::Database base = m_db;
    db::Transaction t(base);
    if (m_ctx->comGrupos > 0) base.exec(s("DELETE FROM %1 WHERE Ordem IS NOT NULL").arg(m_tabela));
    m_ctx->gruposMemoria = insereGruposMemoria(ctx);
    t.commit();
    m_ctx->comGrupos = ctx.memoria.size();
}

std::optional<std::vector<LinhaPlanilha>> PlanilhaFaturamento::linhasDaMemoria() const
{
    const LinhasEmMemoria& memoria = m_ctx->tipos.memoria;
    const QList<QList<int>>& grupos = m_ctx->gruposMemoria;
    // The engine orders the groups' rows as it ordered the lines (by client
    // name and account); the lines of rows it puts side by side with the
    // same name and account keep the order the kinds gave them, as its
    // stable sort of the lines did.
    QString sql = s("SELECT t.Ordem, cf.Razao AS NomeCli, t.PRConta FROM %1 t LEFT JOIN Rirod_CliFor cf "
                    "ON cf.Codigo = t.Cliente")
                      .arg(m_tabela);
    if (m_criterios.somenteClientesAtivos) sql += s(" WHERE cf.Status = 'Ativo'");
    sql += s(" ORDER BY NomeCli, t.PRConta");
    db::Database base = m_db;
    db::Query q = base.select(sql);
    std::vector<LinhaPlanilha> out;
    out.reserve(std::size_t(memoria.size()));
    std::vector<int> empate;
    QVariant nome, conta;
    const auto despeja = [&] {
        if (empate.empty()) return;
        std::sort(empate.begin(), empate.end());
        const QString n = nome.toString();
        for (const int i : empate) {
            LinhaPlanilha l = memoria.at(i);
            l.nomeCli = n;
            out.push_back(std::move(l));
        }
        empate.clear();
    };
    const auto igual = [](const QVariant& a, const QVariant& b) {
        return a.isNull() == b.isNull() && a.toString() == b.toString();
    };
    bool primeira = true;
    while (q.next()) {
        const QVariant ordem = q.value(0);
        // A line written into the table since: it takes the table's way.
        if (ordem.isNull()) return std::nullopt;
        const qsizetype g = ordem.toLongLong();
        if (g < 0 || g >= grupos.size()) continue;
        const QVariant n = q.value(1), c = q.value(2);
        if (primeira || !igual(n, nome) || !igual(c, conta)) {
            despeja();
            nome = n;
            conta = c;
            primeira = false;
        }
        const QList<int>& linhas = grupos.at(g);
        empate.insert(empate.end(), linhas.cbegin(), linhas.cend());
    }
    despeja();
    return out;
}

std::vector<LinhaPlanilha> PlanilhaFaturamento::linhas() const
{
    if (!m_aberta || m_ctx->tipos.soContratos) return {};
    const ContextoTipos& ctx = m_ctx->tipos;
    QString extras;
    if (ctx.porPasta) extras += s(", t.Codigo_pasta");
    if (ctx.detalhe) extras += s(", t.NumPrc1, t.vara_, t.comarca, t.uf");
    const QString comuns = s("t.Descricao1, t.Descricao2, t.Descricao3, t.Contrato, t.Tipo, t.TipoFat, t.PRConta, "
                             "t.processo, t.movimentacao, t.datamov, t.IdentProcMov");
    db::Database base = m_db;
    // The guaranteed minimum keeps every line (each is one folder's month).
    const bool rateio = !ctx.minimo &&
                        base.scalar(s("SELECT COALESCE(Gerar_Fat_Com_Rateio, 0) FROM Rirod_Default_ ORDER BY Id LIMIT 1"))
                                .toInt() != 0;
    QString sql;
    std::vector<LinhaPlanilha> todas;
    if (ctx.minimo && !m_ctx->minimo.isEmpty()) {
        // The lines are in memory: the engine gives their order and names.
        sql = s("SELECT t.Ordem, cf.Razao AS NomeCli FROM %1 t LEFT JOIN Rirod_CliFor cf ON cf.Codigo = t.Cliente")
                  .arg(m_tabela);
        if (m_criterios.somenteClientesAtivos) sql += s(" WHERE cf.Status = 'Ativo'");
        sql += s(" ORDER BY NomeCli, t.PRConta");
        todas.reserve(std::size_t(m_ctx->minimo.size()));
        db::Query q = base.select(sql);
        // A row's lines share its order; among themselves they keep theirs.
        while (q.next()) {
            const qsizetype g = q.value(0).toLongLong();
            if (g < 0 || g >= m_ctx->gruposMinimo.size()) continue;
            const QString nome = q.value(1).toString();
            for (const int i : m_ctx->gruposMinimo.at(g)) {
                LinhaPlanilha l = m_ctx->minimo.at(i);
                l.nomeCli = nome;
                todas.push_back(std::move(l));
            }
        }
        return doContrato(std::move(todas));
    }
    if (!ctx.memoria.isEmpty()) {
        // Equal lines added up by the engine go into the table first, and so
        // do the lines when the table holds lines written after the search.
        if (!rateio) {
            escreveGrupos();
            if (std::optional<std::vector<LinhaPlanilha>> l = linhasDaMemoria()) return doContrato(std::move(*l));
        }
        despejaMemoria();
    }
    if (rateio) {
        sql = s("SELECT t.Cliente, MAX(t.Setor) AS Setor, SUM(t.Valor) AS Valor, MAX(cf.Razao) AS NomeCli, ") + comuns +
              extras + s(" FROM %1 t LEFT JOIN Rirod_CliFor cf ON cf.Codigo = t.Cliente").arg(m_tabela);
    } else {
        sql = s("SELECT t.*, cf.Razao AS NomeCli FROM %1 t LEFT JOIN Rirod_CliFor cf ON cf.Codigo = t.Cliente").arg(m_tabela);
    }
    if (m_criterios.somenteClientesAtivos) sql += s(" WHERE cf.Status = 'Ativo'");
    if (rateio) sql += s(" GROUP BY t.Cliente, t.Setor, ") + comuns + extras;
    sql += s(" ORDER BY NomeCli, t.PRConta");
    return doContrato(le(sql));
}

std::vector<LinhaPlanilha> PlanilhaFaturamento::doContrato(std::vector<LinhaPlanilha> todas) const
{
    if (m_criterios.contrato.isEmpty()) return todas;
    // One contract: its own lines, and the lines without contract whose
    // client and account default to it (resolved once per pair).
    std::map<std::pair<QString, QString>, QString> padroes;
    std::vector<LinhaPlanilha> out;
    for (LinhaPlanilha& l : todas) {
        bool fica = l.contrato == m_criterios.contrato;
        if (!fica && l.contrato.isEmpty()) {
            const auto chave = std::make_pair(l.cliente, l.prConta);
            auto it = padroes.find(chave);
            if (it == padroes.end()) it = padroes.emplace(chave, m_contratoPadrao(l.cliente, l.prConta)).first;
            fica = it->second == m_criterios.contrato;
        }
        if (fica) out.push_back(std::move(l));
    }
    return out;
}

QString VencimentoPeloDiaFaturamento(int diaFat, const QDate& hoje)
{
    if (diaFat <= 0) return {};
    return VencimentoDiaFaturamento(QString::number(diaFat), hoje, hoje).toString(s("dd/MM/yyyy"));
}

} // namespace lavrix::billing

namespace lavrix::billing {

QString ExtProcesso(const LinhaPlanilha& l, const QString& perfil, const QStringList& assinaturas)
{
    if (!TemAjusteFaturamento(perfil, DiferencaFaturamento::DetalheProcessos)) return l.descricao1;
    return s("Honorários Advocatícios\r") + l.descricao1 + s("\r") + l.descricao2 + s("\r") + l.descricao3 + s("\r\r") +
           assinaturas.value(0) + s("\r") + assinaturas.value(1);
}

} // namespace lavrix::billing
