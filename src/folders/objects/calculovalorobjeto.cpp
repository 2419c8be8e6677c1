#include "folders/objects/calculovalorobjeto.h"

#include "core/datamodule/parametros.h"
#include "core/money/valormoeda.h"
#include "core/routines/datas.h"
#include "core/routines/formula.h"
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "core/services/recalculovalorobjetos.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

#include <cmath>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

QDate hojeOu(const QDate& data) { return data.isValid() ? data : QDate::currentDate(); }

// Rounded to `casas` decimals (0 to 4), halves away from zero, after the
// binary noise beyond 8 decimals is dropped; as ten-thousandths.
__int128 arredondaDezMilesimos(long double valor, int casas)
{
    const __int128 oito = static_cast<__int128>(std::roundl(valor * 1e8L));
    __int128 passo = 1;
    for (int i = casas; i < 8; ++i) passo *= 10;
    const __int128 meio = passo / 2;
    const __int128 q = (oito >= 0 ? oito + meio : oito - meio) / passo; // truncates toward zero
    __int128 escala = 1;
    for (int i = casas; i < Currency::Decimals; ++i) escala *= 10;
    return q * escala;
}

Currency moeda(long double valor) { return Currency::fromRaw(std::int64_t(arredondaDezMilesimos(valor, 4))); }

long double ld(Currency c) { return static_cast<long double>(c.raw()) / Currency::Scale; }

// The index without the concat ("IPCA--" -> "IPCA").
QString simboloNu(const QString& indice)
{
    QString t = indice.trimmed();
    if (t.endsWith(QLatin1String("--"))) t.chop(2);
    return t.trimmed();
}

// The CorrigeValorMoeda contract, rounded to 2 decimals.
Currency corrigeContrato(FonteIndices& indices, const QDate& de, const QDate& ate, const QString& indiceConcat,
                         Currency valor)
{
    if (!de.isValid() || !ate.isValid() || simboloNu(indiceConcat).isEmpty() || valor.isZero())
        return valor.rounded(2);
    const std::optional<Currency> c = indices.corrige(de, ate, indiceConcat, valor);
    return c ? c->rounded(2) : valor.rounded(2);
}

DadosValorObjeto comCorrecaoDesde(const DadosValorObjeto& d, const QDate& inicio)
{
    DadosValorObjeto r = d;
    r.dtCorrecao = inicio;
    return r;
}

std::optional<double> numeroOuNulo(const db::Query& q, const QString& coluna)
{
    if (q.isNull(coluna)) return std::nullopt;
    return q.toDouble(coluna);
}

} // namespace

// --- settings and indices ---------------------------------------------------

AjustesCalculoObjeto LeAjustesCalculoObjeto(db::Database& db)
{
    core::ParameterCache parametros;
    AjustesCalculoObjeto a;
    a.correcaoAutomatica = parametros.logico(db, s("CorrecaoAutomatica"));
    a.igpmCalcCid = parametros.logico(db, s("IGPMCalcCid"));
    return a;
}

FonteIndicesBanco::FonteIndicesBanco(db::Database db) : m_db(std::move(db)) {}

std::optional<Currency> FonteIndicesBanco::corrige(const QDate& de, const QDate& ate, const QString& indice,
                                                   Currency valor)
{
    // The routines of one entry ask for the same correction several times.
    const QString chave = de.toString(Qt::ISODate) + QLatin1Char('|') + ate.toString(Qt::ISODate) + QLatin1Char('|') +
                          db::fold(indice.trimmed()) + QLatin1Char('|') + QString::number(valor.raw());
    const auto it = m_correcoes.constFind(chave);
    if (it != m_correcoes.constEnd()) return *it;
    const std::optional<Currency> r = core::service<core::CorrecaoMonetaria>()
                                          ? core::CorrigeValorMoeda(de, ate, indice, valor)
                                          : core::dbfunctions::CorrigeValorMoeda(m_db, de, ate, simboloNu(indice), valor);
    m_correcoes.insert(chave, r);
    return r;
}

QDate FonteIndicesBanco::ultimaData(const QString& indice)
{
    const QString chave = db::fold(simboloNu(indice));
    const auto it = m_ultimas.constFind(chave);
    if (it != m_ultimas.constEnd()) return *it;
    db::Query q = m_db.select(s("SELECT MAX(Data) AS ultima FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i)"),
                              {{s("i"), simboloNu(indice)}});
    const QDate ultima = q.next() ? q.date(s("ultima")) : QDate();
    m_ultimas.insert(chave, ultima);
    return ultima;
}

RegraJurosIndice FonteIndicesBanco::regra(const QString& indice)
{
    if (!m_regrasLidas) {
        db::Query q = m_db.select(s("SELECT Simbolo, Correcao, Periodo_correcao FROM Rirod_Moeda ORDER BY Codigo"));
        while (q.next()) {
            const QString chave = db::fold(q.text(s("Simbolo")).trimmed());
            if (chave.isEmpty() || m_regras.contains(chave)) continue;
            m_regras.insert(chave, RegraJurosIndice{q.toInt(s("Correcao")), q.toInt(s("Periodo_correcao"))});
        }
        m_regrasLidas = true;
    }
    return m_regras.value(db::fold(simboloNu(indice)));
}

// --- the routines -----------------------------------------------------------

bool IndiceMesCheio(const QString& indice)
{
    static const QStringList listados = {s("IGPM"), s("IGP-M"), s("IGPDI"), s("INPC"),
                                         s("IPCA"), s("IPCAE"), s("IPCBR"), s("IPCSP")};
    return listados.contains(simboloNu(indice), Qt::CaseInsensitive);
}

QDate DataFinalCalculo(const QDate& terminoCorrecao, const QDate& dataCalculo)
{
    const QDate calculo = hojeOu(dataCalculo);
    return terminoCorrecao.isValid() && terminoCorrecao <= calculo ? terminoCorrecao : calculo;
}

double ContaMesesJuros(const QDate& inicio, const QDate& fim, const QString& indice, bool igpmCalcCid)
{
    if (!inicio.isValid() || !fim.isValid() || inicio > fim) return 0;
    const int meses = core::PeriodosEntre(1, inicio, fim);
    if (igpmCalcCid && IndiceMesCheio(indice)) return meses + 1;
    return meses - double(inicio.day()) / inicio.daysInMonth() + double(fim.day()) / fim.daysInMonth();
}

Currency Arredonda2(long double valor) { return Currency::fromRaw(std::int64_t(arredondaDezMilesimos(valor, 2))); }

double ArredondaPercentual2(long double valor) { return double(arredondaDezMilesimos(valor, 2)) / Currency::Scale; }

Currency ApuraVlrCorrecaoObj(const DadosValorObjeto& d, FonteIndices& indices)
{
    if (simboloNu(d.indice).isEmpty() || d.principal.isZero()) return {};
    QDate fim = DataFinalCalculo(d.terminoCorrecao, d.dataCalculo);
    if (d.ajustes.correcaoAutomatica && d.ajustes.igpmCalcCid) {
        const QDate ultima = indices.ultimaData(d.indice);
        if (ultima.isValid() && ultima < fim) fim = ultima;
    }
    const QDate inicio = d.dtCorrecao.isValid() ? d.dtCorrecao : QDate::currentDate();
    return corrigeContrato(indices, inicio, fim, simboloNu(d.indice) + d.concat, d.principal);
}

Currency ApuraVlrMultaObj(const DadosValorObjeto& d, FonteIndices& indices)
{
    const long double perc = d.percMulta.value_or(0);
    if (!d.dtMulta.isValid()) return moeda(ld(d.principal) * perc / 100);
    return moeda(ld(ApuraVlrCorrecaoObj(comCorrecaoDesde(d, d.dtMulta), indices)) * perc / 100);
}

Currency ApuraVlrJurosObj(const DadosValorObjeto& d, FonteIndices& indices)
{
    const Currency corrigido = ApuraVlrCorrecaoObj(d, indices);
    if (corrigido <= Currency()) return {};
    const QDate fim = DataFinalCalculo(d.terminoCorrecao, d.dataCalculo);
    if (d.jurosManual) {
        const double meses = ContaMesesJuros(d.dtJuros, fim, d.indice, d.ajustes.igpmCalcCid);
        return moeda(ld(corrigido) / 100 * d.percMesJuros.value_or(0) * meses);
    }
    return CalculaJurosTipoPeriodo(d.dtJuros, fim, d.regra.correcao - 1, d.regra.periodo, d.percMesJuros, ld(corrigido));
}

Currency CalculaJurosTipoPeriodo(const QDate& inicio, const QDate& fim, int tipo, int periodo,
                                 std::optional<double> percentual, long double base)
{
    if (tipo != 0 && tipo != 1) return {};
    const long double perc = percentual.value_or(1);
    long double juros = 0;
    if (periodo >= 0 && periodo <= 2) {
        const int n = core::PeriodosEntre(periodo, inicio, fim);
        if (n > 0)
            juros = tipo == 0 ? base * (1 + n * perc / 100) - base : base * std::pow(1 + perc / 100, n) - base;
    } else if (periodo == 3 && base > 0) {
        juros = base * perc / 100 * ContaMesesJuros(inicio, fim, QString(), false);
    }
    return Arredonda2(juros);
}

long double ApuraVlrJurosMultaObj(const DadosValorObjeto& d, FonteIndices& indices)
{
    const long double mensal = d.percMesJurosMulta.value_or(0);
    if (mensal <= 0) return 0;
    const Currency multa = ApuraVlrMultaObj(d, indices);
    const QDate fim = DataFinalCalculo(d.terminoCorrecao, d.dataCalculo);
    return ld(multa) / 100 * mensal * ContaMesesJuros(d.dtJurosMulta, fim, d.indice, d.ajustes.igpmCalcCid);
}

double ApuraPercJurosMultaObj(const DadosValorObjeto& d, FonteIndices& indices)
{
    if (d.percMesJurosMulta.value_or(0) <= 0) return 0;
    const Currency multa = ApuraVlrMultaObj(d, indices);
    if (multa <= Currency()) return 0;
    return ArredondaPercentual2(ApuraVlrJurosMultaObj(d, indices) / ld(multa) * 100);
}

ValoresCalculadosObjeto CalculaValoresObjeto(const DadosValorObjeto& d, FonteIndices& indices)
{
    ValoresCalculadosObjeto v;
    v.principal = d.principal;
    v.correcao = ApuraVlrCorrecaoObj(d, indices);
    const Currency juros = ApuraVlrJurosObj(d, indices);
    v.juros = juros.rounded(2);
    v.percJuros = d.principal.isZero() || v.correcao.isZero() ? 0 : ArredondaPercentual2(ld(juros) / ld(v.correcao) * 100);
    v.multa = ApuraVlrMultaObj(d, indices);
    v.jurosMulta = Arredonda2(ApuraVlrJurosMultaObj(d, indices));
    v.percJurosMulta = ApuraPercJurosMultaObj(d, indices);
    v.total = v.correcao + v.juros + v.multa + v.jurosMulta;
    return v;
}

// --- the stored entries -----------------------------------------------------

const QStringList& TiposValorObjeto()
{
    static const QStringList tipos = {s("ValorObj"),        s("ValorPObj"),       s("ValorCond_O"),    s("ValorFinal_O"),
                                      s("ValorPObj_Atual"), s("ValorSetencaObj"), s("ValorAcordaoObj")};
    return tipos;
}

QString ColunaTipoValor(const QString& objetoCampo)
{
    for (const QString& t : TiposValorObjeto())
        if (t.compare(objetoCampo.trimmed(), Qt::CaseInsensitive) == 0) return t;
    return {};
}

std::vector<EntradaCalculoObjeto> DadosParaCalculoValoresObjetos(db::Database& db, int idObjetoMov, const QString& pasta,
                                                                 FonteIndices& indices, const QDate& dataCalculo)
{
    const AjustesCalculoObjeto ajustes = LeAjustesCalculoObjeto(db);
    db::Query q = db.select(
        s("SELECT V.OV_Id, V.ObjetoMov_Id, O.Codigo_Comp, V.objeto_campo, V.valor, V.moeda_correcao, V.dt_correcao, "
          "V.dt_juros, V.Dt_Multa, V.DtJurosMulta, V.perc_multa, V.perc_mes_juros, V.PercMesJurosMulta, V.juros_manual, "
          "V.perc_inss, V.perc_honorario, V.valor_livre_1, V.valor_livre_2, "
          "O.dt_termino_correcao, O.ValorObj, O.ValorPObj, O.ValorCond_O, O.ValorFinal_O, O.ValorPObj_Atual, "
          "O.ValorSetencaObj, O.ValorAcordaoObj "
          "FROM Rirod_Objetos_Valores V JOIN Rirod_ObjetosMov O ON O.Id_ObjetoMov = V.ObjetoMov_Id "
          "WHERE V.ObjetoMov_Id = :id OR O.Codigo_Comp = :pasta ORDER BY V.OV_Id"),
        {{s("id"), idObjetoMov > 0 ? idObjetoMov : -1}, {s("pasta"), pasta.trimmed().isEmpty() ? QVariant() : pasta}});
    std::vector<EntradaCalculoObjeto> r;
    while (q.next()) {
        EntradaCalculoObjeto e;
        e.idEntrada = q.toInt(s("OV_Id"));
        e.idObjetoMov = q.toInt(s("ObjetoMov_Id"));
        e.pasta = q.text(s("Codigo_Comp"));
        e.objetoCampo = q.text(s("objeto_campo"));
        DadosValorObjeto& d = e.dados;
        const QString coluna = ColunaTipoValor(e.objetoCampo);
        d.principal = q.money(coluna.isEmpty() ? s("valor") : coluna); // NULL reads as 0
        d.indice = q.text(s("moeda_correcao")).trimmed();
        d.dtCorrecao = q.date(s("dt_correcao"));
        d.dtJuros = q.date(s("dt_juros"));
        d.dtMulta = q.date(s("Dt_Multa"));
        d.dtJurosMulta = q.date(s("DtJurosMulta"));
        d.terminoCorrecao = q.date(s("dt_termino_correcao"));
        d.dataCalculo = hojeOu(dataCalculo);
        d.percMulta = numeroOuNulo(q, s("perc_multa"));
        d.percMesJuros = numeroOuNulo(q, s("perc_mes_juros"));
        d.percMesJurosMulta = numeroOuNulo(q, s("PercMesJurosMulta"));
        d.jurosManual = q.toInt(s("juros_manual")) != 0;
        d.ajustes = ajustes;
        e.percInss = numeroOuNulo(q, s("perc_inss"));
        e.percHonorario = numeroOuNulo(q, s("perc_honorario"));
        e.valorLivre1 = numeroOuNulo(q, s("valor_livre_1"));
        e.valorLivre2 = numeroOuNulo(q, s("valor_livre_2"));
        r.push_back(std::move(e));
    }
    // Read after the rows: a connection runs one statement at a time.
    for (EntradaCalculoObjeto& e : r) e.dados.regra = indices.regra(e.dados.indice);
    return r;
}

int AjustaValorObjetosComFuncoes(db::Database& db, int idObjetoMov, const QString& pasta, const QDate& hoje)
{
    FonteIndicesBanco indices(db);
    const std::vector<EntradaCalculoObjeto> entradas =
        DadosParaCalculoValoresObjetos(db, idObjetoMov, pasta, indices, hojeOu(hoje));
    std::vector<std::pair<int, ValoresCalculadosObjeto>> valores;
    valores.reserve(entradas.size());
    for (const EntradaCalculoObjeto& e : entradas) valores.emplace_back(e.idEntrada, CalculaValoresObjeto(e.dados, indices));

    db::Transaction t(db);
    for (const auto& [id, v] : valores) {
        db.exec(s("UPDATE Rirod_Objetos_Valores SET valor = :valor, perc_juros = :perc_juros, valor_juros = :valor_juros, "
                  "valor_correcao = :valor_correcao, valor_corrigido = :valor_corrigido, valor_multa = :valor_multa, "
                  "PercJurosMulta = :PercJurosMulta, ValorJurosMulta = :ValorJurosMulta WHERE OV_Id = :id"),
                {{s("valor"), v.principal.toVariant()},
                 {s("perc_juros"), v.percJuros},
                 {s("valor_juros"), v.juros.toVariant()},
                 {s("valor_correcao"), v.correcao.toVariant()},
                 {s("valor_corrigido"), v.total.toVariant()},
                 {s("valor_multa"), v.multa.toVariant()},
                 {s("PercJurosMulta"), v.percJurosMulta},
                 {s("ValorJurosMulta"), v.jurosMulta.toVariant()},
                 {s("id"), id}});
    }
    t.commit();
    return int(valores.size());
}

namespace {

class RecalculoInstalado final : public core::RecalculoValorObjetos {
public:
    void AjustaValorObjetoComFuncoes(int idObjetoMov, const QString& pasta) override
    {
        db::Database db = core::database();
        AjustaValorObjetosComFuncoes(db, idObjetoMov, pasta);
    }
};

} // namespace

void InstalaRecalculoValorObjetos() { core::installService<core::RecalculoValorObjetos>(std::make_shared<RecalculoInstalado>()); }

// --- configuration ------------------------------------------------------------

ConfigValoresObjeto LeConfigValoresObjeto(db::Database& db)
{
    ConfigValoresObjeto c;
    db::Query q = db.select(s("SELECT campo_calc_inss, campo_calc_honorario, formula_calc_1, formula_calc_2, "
                              "formula_calc_3, formula_calc_4 FROM Rirod_Objetos_Valores_Config ORDER BY OVC_Id"));
    bool primeira = true;
    bool algumaLinha = false;
    bool vazia[4] = {false, false, false, false};
    while (q.next()) {
        algumaLinha = true;
        for (int n = 0; n < 4; ++n) {
            const QString f = q.text(QStringLiteral("formula_calc_%1").arg(n + 1));
            if (f.trimmed().isEmpty()) vazia[n] = true;
            if (primeira) c.formulas[n] = f;
        }
        if (primeira) {
            const QString inss = core::ColunaBase(q.text(s("campo_calc_inss")));
            const QString honorario = core::ColunaBase(q.text(s("campo_calc_honorario")));
            c.campoCalcInss = inss.isEmpty() ? core::ColunaBasePadrao() : inss;
            c.campoCalcHonorario = honorario.isEmpty() ? core::ColunaBasePadrao() : honorario;
        }
        primeira = false;
    }
    for (int n = 0; n < 4; ++n) c.formulaVazia[n] = !algumaLinha || vazia[n];
    return c;
}

void GravaConfigValoresObjeto(db::Database& db, const ConfigValoresObjeto& config)
{
    const auto base = [](const QString& coluna) {
        const QString b = core::ColunaBase(coluna);
        return b.isEmpty() ? core::ColunaBasePadrao() : b;
    };
    db::Transaction t(db);
    db.exec(s("DELETE FROM Rirod_Objetos_Valores_Config"));
    db.exec(s("INSERT INTO Rirod_Objetos_Valores_Config (campo_calc_inss, campo_calc_honorario, formula_calc_1, "
              "formula_calc_2, formula_calc_3, formula_calc_4) VALUES (:inss, :honorario, :f1, :f2, :f3, :f4)"),
            {{s("inss"), base(config.campoCalcInss)},
             {s("honorario"), base(config.campoCalcHonorario)},
             {s("f1"), config.formulas[0]},
             {s("f2"), config.formulas[1]},
             {s("f3"), config.formulas[2]},
             {s("f4"), config.formulas[3]}});
    t.commit();
}

double ValorSobreBase(std::optional<double> base, std::optional<double> percentual)
{
    if (!base || !percentual || *base <= 0 || *percentual <= 0) return 0;
    return *base * *percentual / 100;
}

struct FormulasObjetoArvores {
    core::ArvoreFormula arvores[4];
};

FormulasObjeto::FormulasObjeto(const ConfigValoresObjeto& config)
{
    auto arvores = std::make_shared<FormulasObjetoArvores>();
    for (int i = 0; i < 4; ++i) {
        m_vazia[i] = config.formulaVazia[i] || config.formulas[i].trimmed().isEmpty();
        if (m_vazia[i]) continue;
        const core::FormulaAnalisada f = core::parseFormula(config.formulas[i]);
        if (f.ok())
            arvores->arvores[i] = f.arvore;
        else
            m_motivos[i] = f.erro;
    }
    m_arvores = std::move(arvores);
}

std::optional<double> FormulasObjeto::avalia(int n, const QVariantHash& linha) const
{
    if (n < 1 || n > 4) return std::nullopt;
    if (m_vazia[n - 1]) return 0.0;
    if (!m_motivos[n - 1].isEmpty() || !m_arvores) return std::nullopt;
    return core::avalia(m_arvores->arvores[n - 1], linha);
}

QList<int> FormulasObjeto::recusadas() const
{
    QList<int> r;
    for (int i = 0; i < 4; ++i)
        if (!m_motivos[i].isEmpty()) r << i + 1;
    return r;
}

QString FormulasObjeto::motivo(int n) const { return n >= 1 && n <= 4 ? m_motivos[n - 1] : QString(); }

QString TextoErroFormula(int n, const QString& motivo)
{
    return s("Erro ao executar a fórmula de número ") + QString::number(n) + QLatin1Char('\n') + motivo;
}

// --- folder-level functions ---------------------------------------------------

std::optional<Currency> ValorCorrigidoObjPercent(db::Database& db, int idObjetoMov, const QDate& data)
{
    FonteIndicesBanco indices(db);
    return ValorCorrigidoObjPercent(db, idObjetoMov, data, indices);
}

std::optional<Currency> ValorCorrigidoObjPercent(db::Database& db, int idObjetoMov, const QDate& data,
                                                 FonteIndices& indices)
{
    const bool automatica = LeAjustesCalculoObjeto(db).correcaoAutomatica;
    db::Query q = db.select(s("SELECT O.ValorObj, O.Dt_RefValor, O.moeda_correcao, D.Percentual "
                              "FROM Rirod_VinculoObj L "
                              "JOIN Rirod_ObjetosMov D ON D.Id_ObjetoMov = L.Id_ObjetoMovDestino "
                              "JOIN Rirod_ObjetosMov O ON O.Id_ObjetoMov = L.Id_ObjetoMovOrigem "
                              "WHERE L.Id_ObjetoMovDestino = :id ORDER BY L.Cod"),
                            {{s("id"), idObjetoMov}});
    struct Vinculo {
        Currency valor;
        QDate referencia;
        QString indice;
        double percentual = 0;
    };
    std::vector<Vinculo> vinculos;
    while (q.next())
        vinculos.push_back({q.money(s("ValorObj")), q.date(s("Dt_RefValor")), q.text(s("moeda_correcao")).trimmed(),
                            q.toDouble(s("Percentual"))});
    if (vinculos.empty()) return std::nullopt;
    long double soma = 0;
    for (const Vinculo& v : vinculos) {
        const QDate fim = automatica ? indices.ultimaData(v.indice) : hojeOu(data);
        soma += ld(corrigeContrato(indices, v.referencia, fim, v.indice, v.valor)) * v.percentual / 100;
    }
    return moeda(soma);
}

Currency CorrigeValorObjeto(FonteIndices& indices, const QString& indice, const QDate& referencia, Currency valor,
                            const QDate& ate, bool correcaoAutomatica)
{
    const QDate fim = correcaoAutomatica ? indices.ultimaData(indice) : ate;
    return corrigeContrato(indices, referencia, fim, indice, valor);
}

std::optional<Currency> ValorObjCorrigido(db::Database& db, int idObjetoMov, const QDate& data, FonteIndices& indices)
{
    db::Query q = db.select(s("SELECT ValorObj, Dt_RefValor, moeda_correcao, ValorPercent FROM Rirod_ObjetosMov "
                              "WHERE Id_ObjetoMov = :id"),
                            {{s("id"), idObjetoMov}});
    if (!q.next()) return std::nullopt;
    if (q.toInt(s("ValorPercent")) != 0) return ValorCorrigidoObjPercent(db, idObjetoMov, data, indices);
    const Currency valor = q.money(s("ValorObj"));
    const QDate referencia = q.date(s("Dt_RefValor"));
    const QString indice = q.text(s("moeda_correcao")).trimmed();
    return CorrigeValorObjeto(indices, indice, referencia, valor, hojeOu(data),
                              LeAjustesCalculoObjeto(db).correcaoAutomatica);
}

Currency ApuraValorCorrigidoMaisHonorariosObjetos(db::Database& db, const QString& pasta, int tipo, const QDate& data)
{
    if (tipo < 1 || tipo > TiposValorObjeto().size() || pasta.trimmed().isEmpty()) return {};
    if (!core::ParameterCache().logico(db, s("UsaValoresObjetoDet"))) return {};
    const QString tipoValor = TiposValorObjeto().at(tipo - 1);
    const ConfigValoresObjeto config = LeConfigValoresObjeto(db);
    FonteIndicesBanco indices(db);
    Currency soma;
    for (const EntradaCalculoObjeto& e : DadosParaCalculoValoresObjetos(db, 0, pasta, indices, hojeOu(data))) {
        if (e.objetoCampo.compare(tipoValor, Qt::CaseInsensitive) != 0) continue;
        const ValoresCalculadosObjeto v = CalculaValoresObjeto(e.dados, indices);
        const QVariantHash linha = LinhaFormulaObjeto(ColunasFormulaObjeto(e, v), config);
        soma += v.total + moeda(linha.value(s("valor_honorario")).toDouble());
    }
    return soma;
}

QVariantHash ColunasFormulaObjeto(const EntradaCalculoObjeto& e, const ValoresCalculadosObjeto& v)
{
    const auto numero = [](const std::optional<double>& x) { return x ? QVariant(*x) : QVariant(); };
    const DadosValorObjeto& d = e.dados;
    return {{s("perc_honorario"), numero(e.percHonorario)},
            {s("perc_inss"), numero(e.percInss)},
            {s("perc_juros"), v.percJuros},
            {s("PercJurosMulta"), v.percJurosMulta},
            {s("perc_mes_juros"), numero(d.percMesJuros)},
            {s("PercMesJurosMulta"), numero(d.percMesJurosMulta)},
            {s("perc_multa"), numero(d.percMulta)},
            {s("valor"), v.principal.toDouble()},
            {s("valor_correcao"), v.correcao.toDouble()},
            {s("valor_corrigido"), v.total.toDouble()},
            {s("valor_juros"), v.juros.toDouble()},
            {s("ValorJurosMulta"), v.jurosMulta.toDouble()},
            {s("valor_livre_1"), numero(e.valorLivre1)},
            {s("valor_livre_2"), numero(e.valorLivre2)},
            {s("valor_multa"), v.multa.toDouble()}};
}

QVariantHash LinhaFormulaObjeto(QVariantHash colunas, const ConfigValoresObjeto& config)
{
    const auto valorDe = [&colunas](const QString& nome) -> std::optional<double> {
        for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it) {
            if (it.key().compare(nome, Qt::CaseInsensitive) != 0) continue;
            if (!it.value().isValid() || it.value().isNull()) return std::nullopt;
            if (it.value().metaType() == QMetaType::fromType<Currency>()) return it.value().value<Currency>().toDouble();
            return it.value().toDouble();
        }
        return std::nullopt;
    };
    const double inss = ValorSobreBase(valorDe(config.campoCalcInss), valorDe(s("perc_inss")));
    const double honorario = ValorSobreBase(valorDe(config.campoCalcHonorario), valorDe(s("perc_honorario")));
    colunas.insert(s("valor_inss"), inss);
    colunas.insert(s("valor_honorario"), honorario);
    return colunas;
}

} // namespace lavrix::folders
