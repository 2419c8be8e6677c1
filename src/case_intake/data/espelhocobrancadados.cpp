#include "case_intake/data/espelhocobrancadados.h"

#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::case_intake {

namespace {

using ::lavrix::db::Query;

QString ec(const char* t) { return QString::fromUtf8(t); }
QVariant valorVar(const ValorOpcional& v) { return v ? v->toVariant() : QVariant(); }
QVariant dataVar(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }
QVariant inteiroVar(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
ValorOpcional valorDe(const Query& q, const QString& c)
{
    return q.isNull(c) ? ValorOpcional() : ValorOpcional(q.money(c));
}
std::optional<int> inteiroDe(const Query& q, const QString& c)
{
    return q.isNull(c) ? std::optional<int>() : std::optional<int>(q.toInt(c));
}

// Calls f(name, value as QVariant) for every column of the student record.
db::Params colunasAluno(const AlunoWendal& a)
{
    db::Params p;
#define LAVRIX_AWC_TEXTO(c) p.insert(QStringLiteral(#c), a.c.isNull() ? QVariant() : QVariant(a.c));
#define LAVRIX_AWC_DATA(c) p.insert(QStringLiteral(#c), dataVar(a.c));
#define LAVRIX_AWC_VALOR(c) p.insert(QStringLiteral(#c), valorVar(a.c));
    LAVRIX_ALUNO_WENDAL_TEXTOS(LAVRIX_AWC_TEXTO)
    LAVRIX_ALUNO_WENDAL_DATAS(LAVRIX_AWC_DATA)
    LAVRIX_ALUNO_WENDAL_VALORES(LAVRIX_AWC_VALOR)
#undef LAVRIX_AWC_TEXTO
#undef LAVRIX_AWC_DATA
#undef LAVRIX_AWC_VALOR
    return p;
}

AlunoWendal leAluno(const Query& q)
{
    AlunoWendal a;
    a.codigo = q.toLongLong(ec("Codigo"));
#define LAVRIX_AWL_TEXTO(c) a.c = q.text(QStringLiteral(#c));
#define LAVRIX_AWL_DATA(c) a.c = q.date(QStringLiteral(#c));
#define LAVRIX_AWL_VALOR(c) a.c = valorDe(q, QStringLiteral(#c));
    LAVRIX_ALUNO_WENDAL_TEXTOS(LAVRIX_AWL_TEXTO)
    LAVRIX_ALUNO_WENDAL_DATAS(LAVRIX_AWL_DATA)
    LAVRIX_ALUNO_WENDAL_VALORES(LAVRIX_AWL_VALOR)
#undef LAVRIX_AWL_TEXTO
#undef LAVRIX_AWL_DATA
#undef LAVRIX_AWL_VALOR
    return a;
}

db::Params colunasAcordo(const AcordoWendal& a)
{
    db::Params p;
#define LAVRIX_ACC_VALOR(c) p.insert(QStringLiteral(#c), valorVar(a.c));
#define LAVRIX_ACC_INTEIRO(c) p.insert(QStringLiteral(#c), inteiroVar(a.c));
#define LAVRIX_ACC_DATA(c) p.insert(QStringLiteral(#c), dataVar(a.c));
#define LAVRIX_ACC_TEXTO(c) p.insert(QStringLiteral(#c), a.c.isNull() ? QVariant() : QVariant(a.c));
    LAVRIX_ACORDO_WENDAL_VALORES(LAVRIX_ACC_VALOR)
    LAVRIX_ACORDO_WENDAL_INTEIROS(LAVRIX_ACC_INTEIRO)
    LAVRIX_ACORDO_WENDAL_DATAS(LAVRIX_ACC_DATA)
    LAVRIX_ACORDO_WENDAL_TEXTOS(LAVRIX_ACC_TEXTO)
#undef LAVRIX_ACC_VALOR
#undef LAVRIX_ACC_INTEIRO
#undef LAVRIX_ACC_DATA
#undef LAVRIX_ACC_TEXTO
    return p;
}

AcordoWendal leAcordo(const Query& q)
{
    AcordoWendal a;
    a.codAcordo = q.toLongLong(ec("CodAcordo"));
#define LAVRIX_ACL_VALOR(c) a.c = valorDe(q, QStringLiteral(#c));
#define LAVRIX_ACL_INTEIRO(c) a.c = inteiroDe(q, QStringLiteral(#c));
#define LAVRIX_ACL_DATA(c) a.c = q.date(QStringLiteral(#c));
#define LAVRIX_ACL_TEXTO(c) a.c = q.text(QStringLiteral(#c));
    LAVRIX_ACORDO_WENDAL_VALORES(LAVRIX_ACL_VALOR)
    LAVRIX_ACORDO_WENDAL_INTEIROS(LAVRIX_ACL_INTEIRO)
    LAVRIX_ACORDO_WENDAL_DATAS(LAVRIX_ACL_DATA)
    LAVRIX_ACORDO_WENDAL_TEXTOS(LAVRIX_ACL_TEXTO)
#undef LAVRIX_ACL_VALOR
#undef LAVRIX_ACL_INTEIRO
#undef LAVRIX_ACL_DATA
#undef LAVRIX_ACL_TEXTO
    return a;
}

// Insert (key 0) or update by key of the named columns.
qint64 gravaLinha(db::Database& db, const QString& tabela, const QString& chave, qint64 valorChave,
                  const db::Params& colunas)
{
    QStringList nomes, marcas, atribuicoes;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        nomes << it.key();
        marcas << QStringLiteral(":") + it.key();
        atribuicoes << it.key() + QStringLiteral(" = :") + it.key();
    }
    if (valorChave == 0) {
        return db.scalar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                             .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")), chave),
                         colunas)
            .toLongLong();
    }
    db::Params p = colunas;
    p.insert(QStringLiteral("chave_"), valorChave);
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :chave_")
                .arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave),
            p);
    return valorChave;
}

} // namespace

std::optional<PastaCobranca> LePastaCobranca(db::Database& db, const QString& pasta)
{
    Query q = db.select(ec("SELECT Codigo_Comp, Cliente, PRConta, Contrato, ContratoWendal, Setor, OutraParte "
                           "FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                        {{ec("p"), pasta}});
    if (!q.next()) return std::nullopt;
    PastaCobranca p;
    p.codigoComp = q.text(ec("Codigo_Comp"));
    p.cliente = q.text(ec("Cliente"));
    p.prconta = q.text(ec("PRConta"));
    p.contrato = q.text(ec("Contrato"));
    p.temContratoWendal = !q.isNull(ec("ContratoWendal"));
    p.contratoWendal = q.text(ec("ContratoWendal"));
    p.setor = q.text(ec("Setor"));
    p.outraParte = q.text(ec("OutraParte"));
    return p;
}

QString DescricaoContaIdentificadora(db::Database& db, const QString& conta)
{
    return db.scalar(ec("SELECT Descricao FROM Rirod_ProjetoConta WHERE Codigo = :c ORDER BY Cliente"), {{ec("c"), conta}})
        .toString();
}

std::vector<AlunoWendal> LeAlunosPasta(db::Database& db, const QString& pasta)
{
    std::vector<AlunoWendal> r;
    Query q = db.select(ec("SELECT * FROM Rirod_imp_Wendal_detail WHERE Codigo_Comp = :p ORDER BY Codigo"),
                        {{ec("p"), pasta}});
    while (q.next()) r.push_back(leAluno(q));
    return r;
}

std::optional<AlunoWendal> LeAluno(db::Database& db, qint64 codigo)
{
    Query q = db.select(ec("SELECT * FROM Rirod_imp_Wendal_detail WHERE Codigo = :c"), {{ec("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return leAluno(q);
}

qint64 GravaAluno(db::Database& db, AlunoWendal& a)
{
    a.codigo = gravaLinha(db, ec("Rirod_imp_Wendal_detail"), ec("Codigo"), a.codigo, colunasAluno(a));
    return a.codigo;
}

qint64 CodigoAlunoPorContrato(db::Database& db, const QString& pasta, const QString& contrato)
{
    return db.scalar(ec("SELECT MIN(Codigo) FROM Rirod_imp_Wendal_detail WHERE Codigo_Comp = :p AND Contrato = :c"),
                     {{ec("p"), pasta}, {ec("c"), contrato}})
        .toLongLong();
}

bool ExisteAlunoImportado(db::Database& db, const QString& cpfcnpj)
{
    return db.scalar(ec("SELECT COUNT(*) FROM Rirod_imp_Wendal_detail WHERE cpfcnpj = :c"), {{ec("c"), cpfcnpj}})
               .toInt() > 0;
}

std::vector<MensalidadeWendal> LeMensalidades(db::Database& db, qint64 codDetail)
{
    std::vector<MensalidadeWendal> r;
    Query q = db.select(ec("SELECT * FROM Rirod_Imp_Wendal_Mensalidades WHERE CodDetail = :c "
                           "ORDER BY DataMensalidade, CodMensalidade"),
                        {{ec("c"), codDetail}});
    while (q.next()) {
        MensalidadeWendal m;
        m.codMensalidade = q.toLongLong(ec("CodMensalidade"));
        m.codDetail = q.toLongLong(ec("CodDetail"));
        m.Valor = valorDe(q, ec("Valor"));
        m.ValorCorrigido = valorDe(q, ec("ValorCorrigido"));
        m.DataMensalidade = q.date(ec("DataMensalidade"));
        r.push_back(m);
    }
    return r;
}

qint64 GravaMensalidade(db::Database& db, MensalidadeWendal& m)
{
    m.codMensalidade = gravaLinha(db, ec("Rirod_Imp_Wendal_Mensalidades"), ec("CodMensalidade"), m.codMensalidade,
                                  {{ec("CodDetail"), m.codDetail},
                                   {ec("Valor"), valorVar(m.Valor)},
                                   {ec("ValorCorrigido"), valorVar(m.ValorCorrigido)},
                                   {ec("DataMensalidade"), dataVar(m.DataMensalidade)}});
    return m.codMensalidade;
}

void ApagaMensalidade(db::Database& db, qint64 codMensalidade)
{
    db.exec(ec("DELETE FROM Rirod_Imp_Wendal_Mensalidades WHERE CodMensalidade = :c"), {{ec("c"), codMensalidade}});
}

std::vector<AcordoWendal> LeAcordosPasta(db::Database& db, const QString& pasta)
{
    std::vector<AcordoWendal> r;
    Query q = db.select(ec("SELECT * FROM Rirod_Imp_Wendal_Acordos WHERE codigo_comp = :p ORDER BY CodAcordo"),
                        {{ec("p"), pasta}});
    while (q.next()) r.push_back(leAcordo(q));
    return r;
}

qint64 GravaAcordo(db::Database& db, AcordoWendal& a)
{
    a.codAcordo = gravaLinha(db, ec("Rirod_Imp_Wendal_Acordos"), ec("CodAcordo"), a.codAcordo, colunasAcordo(a));
    return a.codAcordo;
}

void ApagaAcordo(db::Database& db, qint64 codAcordo)
{
    db::Transaction t(db);
    db.exec(ec("DELETE FROM Rirod_ContaPR WHERE CodAcordo = :c AND Status = 0"), {{ec("c"), codAcordo}});
    db.exec(ec("DELETE FROM Rirod_Imp_Wendal_Acordos WHERE CodAcordo = :c"), {{ec("c"), codAcordo}});
    t.commit();
}

std::vector<ParcelaAcordo> LeParcelasAcordo(db::Database& db, qint64 codAcordo)
{
    std::vector<ParcelaAcordo> r;
    Query q = db.select(ec("SELECT Cpr_ident, Tipo, Status, Tipodoc, Numdoc, Cliente, Tipolan, PRConta, Valor, Valor_pg, "
                           "Irrf, CSLL, PIS, COFINS, ISS, INSS, Desconto, Dt_Vencim, Dt_Progr, Dt_baixa, codigo_boleto, "
                           "nossonumero, Obs FROM Rirod_ContaPR WHERE CodAcordo = :c ORDER BY Dt_Vencim, Cpr_ident"),
                        {{ec("c"), codAcordo}});
    while (q.next()) {
        ParcelaAcordo p;
        p.cprIdent = q.toInt(ec("Cpr_ident"));
        p.tipo = q.text(ec("Tipo"));
        p.status = q.toInt(ec("Status"));
        p.tipodoc = q.text(ec("Tipodoc"));
        p.numdoc = q.text(ec("Numdoc"));
        p.cliente = q.text(ec("Cliente"));
        p.tipolan = q.text(ec("Tipolan"));
        p.prconta = q.text(ec("PRConta"));
        p.valor = q.money(ec("Valor"));
        p.valorPago = q.money(ec("Valor_pg"));
        for (const char* c : {"Irrf", "CSLL", "PIS", "COFINS", "ISS", "INSS"}) p.retencoes += q.money(ec(c));
        p.desconto = q.money(ec("Desconto"));
        p.vencimento = q.date(ec("Dt_Vencim"));
        p.programada = q.date(ec("Dt_Progr"));
        p.dataBaixa = q.date(ec("Dt_baixa"));
        p.codigoBoleto = q.toInt(ec("codigo_boleto"));
        p.nossoNumero = q.text(ec("nossonumero"));
        p.obs = q.text(ec("Obs"));
        r.push_back(p);
    }
    return r;
}

int ContaParcelasAcordo(db::Database& db, qint64 codAcordo)
{
    return db.scalar(ec("SELECT COUNT(*) FROM Rirod_ContaPR WHERE CodAcordo = :c"), {{ec("c"), codAcordo}}).toInt();
}

int ContaParcelasAcordoMovimentadas(db::Database& db, qint64 codAcordo)
{
    return db.scalar(ec("SELECT COUNT(*) FROM Rirod_ContaPR WHERE CodAcordo = :c AND COALESCE(Status, 0) <> 0"),
                     {{ec("c"), codAcordo}})
        .toInt();
}

bool ApagaParcelaAguardando(db::Database& db, int cprIdent)
{
    return db.exec(ec("DELETE FROM Rirod_ContaPR WHERE Cpr_ident = :c AND COALESCE(Status, 0) = 0"),
                   {{ec("c"), cprIdent}}) > 0;
}

bool ExisteReceitaRepetida(db::Database& db, Currency valor, const QString& pasta, const QDate& vencimento)
{
    return db.scalar(ec("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipo = 'R' AND Valor = :v AND Codigo_Comp = :p "
                        "AND Dt_Vencim >= :d0 AND Dt_Vencim < :d1"),
                     {{ec("v"), valor.toVariant()},
                      {ec("p"), pasta},
                      {ec("d0"), vencimento.startOfDay()},
                      {ec("d1"), vencimento.addDays(1).startOfDay()}})
               .toInt() > 0;
}

std::optional<QString> TipoDoLancamento(db::Database& db, const QString& codigo)
{
    Query q = db.select(ec("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{ec("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return q.text(ec("Tipo")).trimmed().toUpper();
}

std::optional<ConfigCobrancaCliente> LeConfigCobrancaCliente(db::Database& db, const QString& cliente)
{
    Query q = db.select(ec("SELECT tipo_lan_fat_aluno, tipo_lan_fat_hono, tipo_lan_fat_bol_rec, tipo_lan_fat_bol_pag, "
                           "tipo_lan_repasse, banco, codigo_conta_bancaria FROM Rirod_ConfigWendal "
                           "WHERE cliente = :c ORDER BY codigo"),
                        {{ec("c"), cliente}});
    if (!q.next()) return std::nullopt;
    ConfigCobrancaCliente c;
    c.tipoLanFatAluno = q.text(ec("tipo_lan_fat_aluno"));
    c.tipoLanFatHono = q.text(ec("tipo_lan_fat_hono"));
    c.tipoLanFatBolRec = q.text(ec("tipo_lan_fat_bol_rec"));
    c.tipoLanFatBolPag = q.text(ec("tipo_lan_fat_bol_pag"));
    c.tipoLanRepasse = q.text(ec("tipo_lan_repasse"));
    c.banco = q.text(ec("banco"));
    c.contaBancaria = q.text(ec("codigo_conta_bancaria"));
    return c;
}

ParametrosCobranca LeParametrosCobranca(db::Database& db)
{
    ParametrosCobranca p;
    Query q = db.select(ec("SELECT Banco, LanIpi, grupo_retencao FROM Rirod_Default_"));
    if (q.next()) {
        p.banco = q.text(ec("Banco"));
        p.lanIpi = q.text(ec("LanIpi"));
        p.grupoRetencao = q.text(ec("grupo_retencao"));
    }
    return p;
}

std::optional<ContaBancariaCobranca> LeContaBancariaCobranca(db::Database& db, const QString& codigo)
{
    Query q = db.select(ec("SELECT Codigo, b_numerobanco, b_conta, b_conta_dv FROM Rirod_Banco WHERE Codigo = :c"),
                        {{ec("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return ContaBancariaCobranca{q.text(ec("Codigo")), q.text(ec("b_numerobanco")).trimmed(), q.text(ec("b_conta")),
                                 q.text(ec("b_conta_dv"))};
}

std::vector<std::pair<QString, QString>> LeBancosCobranca(db::Database& db)
{
    std::vector<std::pair<QString, QString>> r;
    Query q = db.select(ec("SELECT Codigo, Descricao FROM Rirod_Banco ORDER BY Descricao, Codigo"));
    while (q.next()) r.emplace_back(q.text(ec("Codigo")), q.text(ec("Descricao")));
    return r;
}

std::vector<GrupoBoleto> LeGruposBoleto(db::Database& db, const QString& pasta, qint64 codAcordo)
{
    std::vector<GrupoBoleto> grupos;
    Query q = db.select(ec("SELECT Cpr_ident, CodAcordo, Numdoc, Cliente, COALESCE(codigo_boleto, 0) AS cb, Dt_Vencim, "
                           "Valor, Irrf, CSLL, PIS, COFINS, ISS, INSS, Desconto, Valor_pg FROM Rirod_ContaPR "
                           "WHERE Codigo_Comp = :p AND Tipo = 'R' AND Dt_baixa IS NULL AND CodAcordo = :a "
                           "ORDER BY Cpr_ident"),
                        {{ec("p"), pasta}, {ec("a"), codAcordo}});
    while (q.next()) {
        const QString numdoc = q.text(ec("Numdoc"));
        const QString cliente = q.text(ec("Cliente"));
        const int cb = q.toInt(ec("cb"));
        auto it = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoBoleto& g) {
            return g.numdoc == numdoc && g.cliente == cliente && g.codigoBoleto == cb;
        });
        if (it == grupos.end()) {
            grupos.push_back(GrupoBoleto{codAcordo, numdoc, cliente, cb, {}, {}, {}});
            it = grupos.end() - 1;
        }
        Currency v = q.money(ec("Valor"));
        for (const char* c : {"Irrf", "CSLL", "PIS", "COFINS", "ISS", "INSS"}) v += q.money(ec(c));
        v = v - q.money(ec("Desconto")) - q.money(ec("Valor_pg"));
        it->valor += v;
        const QDate venc = q.date(ec("Dt_Vencim"));
        if (!it->vencimento.isValid() || venc > it->vencimento) it->vencimento = venc;
        it->cprs << q.toInt(ec("Cpr_ident"));
    }
    std::stable_sort(grupos.begin(), grupos.end(), [](const GrupoBoleto& a, const GrupoBoleto& b) {
        return a.vencimento != b.vencimento ? a.vencimento < b.vencimento : a.numdoc < b.numdoc;
    });
    return grupos;
}

QList<int> LeBoletosAcordos(db::Database& db, const QList<qint64>& acordos)
{
    QList<int> r;
    for (qint64 a : acordos) {
        Query q = db.select(ec("SELECT DISTINCT codigo_boleto FROM Rirod_ContaPR WHERE CodAcordo = :a "
                               "AND codigo_boleto > 0 ORDER BY codigo_boleto"),
                            {{ec("a"), a}});
        while (q.next()) {
            const int c = q.value(0).toInt();
            if (!r.contains(c)) r << c;
        }
    }
    return r;
}

} // namespace lavrix::case_intake
