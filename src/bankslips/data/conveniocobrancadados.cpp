#include "bankslips/data/conveniocobrancadados.h"

#include "platform/db/query.h"

namespace lavrix::bankslips {

namespace conveniodados {
QString cvd(const char* t) { return QString::fromUtf8(t); }
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
// Never NULL: the columns of texts are NOT NULL DEFAULT '' where it matters.
QVariant texto(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }

const char* const kColunasConvenio =
    "Codigo, Agencia, DVAgencia, Conta, DVConta, Numero, Nome, Arquivo, Caminho, TipoContrato, ContaCredito, "
    "DVContaCredito, Mensagem, Instrucao1, Instrucao2, Mora, Protesto, Desconto, Aceite, Contrato, CodigoEmpresa, "
    "Bordero, Origem, Destino, TipoCob, DVAgenciaCont, UsoBanco, EmiteBoleto, DistBoleto, NossoNumero, NumeroSeq, "
    "OutraMoeda, LiteralMoeda";

ConvenioCobranca leConvenio(const db::Query& q)
{
    auto t = [&q](const char* c) { return q.text(cvd(c)).trimmed(); };
    ConvenioCobranca c;
    c.codigo = t("Codigo");
    c.agencia = t("Agencia");
    c.dvAgencia = t("DVAgencia");
    c.conta = t("Conta");
    c.dvConta = t("DVConta");
    c.numero = t("Numero");
    c.nome = t("Nome");
    c.arquivo = t("Arquivo");
    c.caminho = t("Caminho");
    c.tipoContrato = t("TipoContrato");
    c.contaCredito = t("ContaCredito");
    c.dvContaCredito = t("DVContaCredito");
    c.mensagem = q.text(cvd("Mensagem"));
    c.instrucao1 = t("Instrucao1");
    c.instrucao2 = t("Instrucao2");
    c.mora = q.money(cvd("Mora"));
    c.protesto = q.toInt(cvd("Protesto"));
    c.desconto = q.toInt(cvd("Desconto"));
    c.aceite = q.toInt(cvd("Aceite")) != 0;
    c.contrato = t("Contrato");
    c.codigoEmpresa = t("CodigoEmpresa");
    c.bordero = q.toInt(cvd("Bordero"));
    c.origem = t("Origem");
    c.destino = t("Destino");
    c.tipoCob = q.toInt(cvd("TipoCob"));
    c.dvAgenciaConta = t("DVAgenciaCont");
    c.usoBanco = t("UsoBanco");
    c.emiteBoleto = q.toInt(cvd("EmiteBoleto"));
    c.distBoleto = q.toInt(cvd("DistBoleto"));
    c.nossoNumero = t("NossoNumero");
    c.numeroSeq = t("NumeroSeq");
    c.outraMoeda = q.toInt(cvd("OutraMoeda")) != 0;
    c.literalMoeda = t("LiteralMoeda");
    return c;
}

TituloCobranca leTitulo(const db::Query& q)
{
    auto t = [&q](const char* c) { return q.text(cvd(c)).trimmed(); };
    TituloCobranca r;
    r.id = q.toLongLong(cvd("Id"));
    r.tipoDoc = t("Tipodoc");
    r.numDoc = t("Numdoc");
    r.cliente = t("Cliente");
    r.valor = q.money(cvd("Valor"));
    r.dtAceite = q.date(cvd("Dt_aceite"));
    r.dtVencim = q.date(cvd("Dt_Vencim"));
    r.desconto = q.money(cvd("Desconto"));
    r.dtBaixa = q.date(cvd("Dt_baixa"));
    r.bordero = t("Bordero");
    r.dtEnvio = q.date(cvd("Dt_envio"));
    r.numeroBanco = t("NumeroBanco");
    r.banco = t("Banco");
    r.valorOr = q.money(cvd("Valor_Or"));
    r.codRemessa = t("CodRemessa");
    r.conta = t("Conta");
    r.tipoCob = q.toInt(cvd("TipoCob"));
    r.carteira = q.toInt(cvd("Carteira"));
    r.cprIdent = q.toLongLong(cvd("Cpr_Ident"));
    return r;
}
} // namespace conveniodados

using conveniodados::cvd;

std::optional<ConvenioCobranca> LeConvenioCobranca(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(cvd("SELECT %1 FROM RIROD_COBRANCA WHERE Codigo = :c").arg(cvd(conveniodados::kColunasConvenio)),
                            {{cvd("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return conveniodados::leConvenio(q);
}

QList<ConvenioCobranca> ConveniosDoBanco(db::Database& db, const QString& numero)
{
    QList<ConvenioCobranca> out;
    db::Query q = db.select(
        cvd("SELECT %1 FROM RIROD_COBRANCA WHERE Numero = :n ORDER BY Codigo").arg(cvd(conveniodados::kColunasConvenio)),
        {{cvd("n"), numero}});
    while (q.next()) out << conveniodados::leConvenio(q);
    return out;
}

void GravaConvenioCobranca(db::Database& db, const ConvenioCobranca& c)
{
    using conveniodados::texto;
    const db::Params p{{cvd("Codigo"), c.codigo},
                       {cvd("Agencia"), texto(c.agencia)},
                       {cvd("DVAgencia"), texto(c.dvAgencia)},
                       {cvd("Conta"), texto(c.conta)},
                       {cvd("DVConta"), texto(c.dvConta)},
                       {cvd("Numero"), texto(c.numero)},
                       {cvd("Nome"), texto(c.nome)},
                       {cvd("Arquivo"), texto(c.arquivo)},
                       {cvd("Caminho"), texto(c.caminho)},
                       {cvd("TipoContrato"), texto(c.tipoContrato)},
                       {cvd("ContaCredito"), texto(c.contaCredito)},
                       {cvd("DVContaCredito"), texto(c.dvContaCredito)},
                       {cvd("Mensagem"), texto(c.mensagem)},
                       {cvd("Instrucao1"), texto(c.instrucao1)},
                       {cvd("Instrucao2"), texto(c.instrucao2)},
                       {cvd("Mora"), c.mora.toVariant()},
                       {cvd("Protesto"), c.protesto},
                       {cvd("Desconto"), c.desconto},
                       {cvd("Aceite"), c.aceite ? 1 : 0},
                       {cvd("Contrato"), texto(c.contrato)},
                       {cvd("CodigoEmpresa"), texto(c.codigoEmpresa)},
                       {cvd("Bordero"), c.bordero},
                       {cvd("Origem"), texto(c.origem)},
                       {cvd("Destino"), texto(c.destino)},
                       {cvd("TipoCob"), c.tipoCob},
                       {cvd("DVAgenciaCont"), texto(c.dvAgenciaConta)},
                       {cvd("UsoBanco"), texto(c.usoBanco)},
                       {cvd("EmiteBoleto"), c.emiteBoleto},
                       {cvd("DistBoleto"), c.distBoleto},
                       {cvd("NossoNumero"), texto(c.nossoNumero)},
                       {cvd("NumeroSeq"), texto(c.numeroSeq)},
                       {cvd("OutraMoeda"), c.outraMoeda ? 1 : 0},
                       {cvd("LiteralMoeda"), texto(c.literalMoeda)}};
    const QStringList colunas = cvd(conveniodados::kColunasConvenio).split(cvd(", "));
    QStringList sets;
    for (const QString& col : colunas)
        if (col != QLatin1String("Codigo")) sets << col + cvd(" = :") + col;
    db::Transaction t(db);
    if (db.exec(cvd("UPDATE RIROD_COBRANCA SET %1 WHERE Codigo = :Codigo").arg(sets.join(cvd(", "))), p) == 0)
        db.exec(cvd("INSERT INTO RIROD_COBRANCA (%1) VALUES (:%2)").arg(colunas.join(cvd(", ")), colunas.join(cvd(", :"))), p);
    t.commit();
}

int AvancaBorderoConvenio(db::Database& db, const QString& codigo)
{
    const QVariant v = db.scalar(cvd("UPDATE RIROD_COBRANCA SET Bordero = COALESCE(Bordero, 0) + 1 WHERE Codigo = :c "
                                   "RETURNING Bordero"),
                                 {{cvd("c"), codigo}});
    return v.isValid() ? v.toInt() : 0;
}

int GravaNossoNumeroBanco(db::Database& db, const QString& numero, const QString& nossoNumero)
{
    return db.exec(cvd("UPDATE RIROD_COBRANCA SET NossoNumero = :nn WHERE Numero = :n"),
                   {{cvd("nn"), nossoNumero}, {cvd("n"), numero}});
}

void GravaSeriesConvenio(db::Database& db, const QString& codigo, const QString& nossoNumero, const QString& numeroSeq)
{
    db.exec(cvd("UPDATE RIROD_COBRANCA SET NossoNumero = :nn, NumeroSeq = :ns WHERE Codigo = :c"),
            {{cvd("nn"), nossoNumero}, {cvd("ns"), numeroSeq}, {cvd("c"), codigo}});
}

bool TravaConvenioCobranca(db::Database& db, const QString& codigo)
{
    return db.exec(cvd("UPDATE RIROD_COBRANCA SET NumeroSeq = NumeroSeq WHERE Codigo = :c"), {{cvd("c"), codigo}}) > 0;
}

QStringList MensagensConvenio(db::Database& db, const QString& codigo)
{
    QStringList out;
    db::Query q = db.select(cvd("SELECT MENSAGEM FROM RIROD_COBRANCA_ISNTRUCOES WHERE BANCO = :b ORDER BY DATA_CADASTRO, ID"),
                            {{cvd("b"), codigo}});
    while (q.next()) out << q.text(cvd("MENSAGEM"));
    return out;
}

int ContaMensagensConvenio(db::Database& db, const QString& codigo)
{
    return db.scalar(cvd("SELECT COUNT(*) FROM RIROD_COBRANCA_ISNTRUCOES WHERE BANCO = :b"), {{cvd("b"), codigo}}).toInt();
}

qint64 InsereMensagemConvenio(db::Database& db, const QString& codigo, const QString& mensagem)
{
    return db
        .scalar(cvd("INSERT INTO RIROD_COBRANCA_ISNTRUCOES (BANCO, MENSAGEM, DATA_CADASTRO) VALUES (:b, :m, %1) RETURNING ID")
                    .arg(db.dialect().now()),
                {{cvd("b"), codigo}, {cvd("m"), mensagem}})
        .toLongLong();
}

void AlteraMensagemConvenio(db::Database& db, qint64 id, const QString& mensagem)
{
    db.exec(cvd("UPDATE RIROD_COBRANCA_ISNTRUCOES SET MENSAGEM = :m WHERE ID = :i"), {{cvd("m"), mensagem}, {cvd("i"), id}});
}

void ApagaMensagemConvenio(db::Database& db, qint64 id)
{
    db.exec(cvd("DELETE FROM RIROD_COBRANCA_ISNTRUCOES WHERE ID = :i"), {{cvd("i"), id}});
}

QString AskDescr(db::Database& db, const QString& numero, const QString& tipo, const QString& codigo)
{
    // The bank's own description comes before the one of every bank.
    return db
        .scalar(cvd("SELECT descricao FROM rirod_cobdescricao WHERE numero IN (:n, '000') AND tipo = :t AND codigo = :c "
                  "ORDER BY CASE WHEN numero = '000' THEN 1 ELSE 0 END"),
                {{cvd("n"), numero}, {cvd("t"), tipo}, {cvd("c"), codigo}})
        .toString();
}

qint64 InsereTituloCobranca(db::Database& db, const TituloCobranca& r, const QList<qint64>& agrupados)
{
    using conveniodados::data;
    using conveniodados::texto;
    db::Transaction t(db);
    const qint64 id =
        db.scalar(cvd("INSERT INTO CobrTemp (Tipodoc, Numdoc, Cliente, Valor, Dt_aceite, Dt_Vencim, Desconto, Dt_baixa, "
                    "Bordero, Dt_envio, NumeroBanco, Banco, Valor_Or, CodRemessa, Conta, TipoCob, Carteira, Cpr_Ident) "
                    "VALUES (:td, :nd, :cl, :v, :da, :dv, :de, NULL, :bo, :den, :nb, :ba, :vo, :cr, :co, :tc, :ca, :ci) "
                    "RETURNING Id"),
                  {{cvd("td"), texto(r.tipoDoc)},
                   {cvd("nd"), texto(r.numDoc)},
                   {cvd("cl"), texto(r.cliente)},
                   {cvd("v"), r.valor.toVariant()},
                   {cvd("da"), data(r.dtAceite)},
                   {cvd("dv"), data(r.dtVencim)},
                   {cvd("de"), r.desconto.toVariant()},
                   {cvd("bo"), texto(r.bordero)},
                   {cvd("den"), data(r.dtEnvio)},
                   {cvd("nb"), texto(r.numeroBanco)},
                   {cvd("ba"), texto(r.banco)},
                   {cvd("vo"), r.valorOr.toVariant()},
                   {cvd("cr"), texto(r.codRemessa)},
                   {cvd("co"), texto(r.conta)},
                   {cvd("tc"), r.tipoCob},
                   {cvd("ca"), r.carteira},
                   {cvd("ci"), r.cprIdent}})
            .toLongLong();
    for (qint64 cpr : agrupados)
        db.exec(cvd("INSERT INTO CobrTemp_Titulos (CobrTemp_Id, Cpr_Ident) VALUES (:i, :c)"), {{cvd("i"), id}, {cvd("c"), cpr}});
    t.commit();
    return id;
}

QList<TituloCobranca> TitulosCobrancaDoBanco(db::Database& db, const QString& banco)
{
    QList<TituloCobranca> out;
    db::Query q = db.select(cvd("SELECT * FROM CobrTemp WHERE Banco = :b ORDER BY Tipodoc, Numdoc, Dt_Vencim, Cliente, Id"),
                            {{cvd("b"), banco}});
    while (q.next()) out << conveniodados::leTitulo(q);
    return out;
}

QList<qint64> ReceberesDoAgrupado(db::Database& db, qint64 idTitulo)
{
    QList<qint64> out;
    db::Query q = db.select(cvd("SELECT Cpr_Ident FROM CobrTemp_Titulos WHERE CobrTemp_Id = :i ORDER BY Cpr_Ident"),
                            {{cvd("i"), idTitulo}});
    while (q.next()) out << q.toLongLong(cvd("Cpr_Ident"));
    return out;
}

void GravaNumeroBancoTitulo(db::Database& db, qint64 idTitulo, const QString& numeroBanco)
{
    db.exec(cvd("UPDATE CobrTemp SET NumeroBanco = :n WHERE Id = :i"), {{cvd("n"), numeroBanco}, {cvd("i"), idTitulo}});
}

int GravaNossoNumeroReceberes(db::Database& db, const QList<qint64>& receberes, const QString& nossoNumero)
{
    int n = 0;
    for (const qint64 id : receberes)
        n += db.exec(cvd("UPDATE Rirod_ContaPR SET nossonumero = :n WHERE Cpr_ident = :i"),
                     {{cvd("n"), nossoNumero}, {cvd("i"), id}});
    return n;
}

int GravaBorderoTitulos(db::Database& db, const QString& banco, const QString& bordero)
{
    return db.exec(cvd("UPDATE CobrTemp SET Bordero = :bo WHERE Banco = :b"), {{cvd("bo"), bordero}, {cvd("b"), banco}});
}

int ApagaTitulosCobranca(db::Database& db, const QString& banco)
{
    db::Transaction t(db);
    db.exec(cvd("DELETE FROM CobrTemp_Titulos WHERE CobrTemp_Id IN (SELECT Id FROM CobrTemp WHERE Banco = :b)"),
            {{cvd("b"), banco}});
    const int n = db.exec(cvd("DELETE FROM CobrTemp WHERE Banco = :b"), {{cvd("b"), banco}});
    t.commit();
    return n;
}

QHash<QString, PagadorCobranca> PagadoresCobranca(db::Database& db, const QStringList& codigos)
{
    QHash<QString, PagadorCobranca> out;
    for (const QString& codigo : codigos) {
        if (out.contains(codigo)) continue;
        db::Query q = db.select(cvd("SELECT Codigo, Razao, Cob_endereco, Cob_Bairro, Cob_CEP, Cob_Cidade, Cob_UF, pessoa_fisica "
                                  "FROM Rirod_CliFor WHERE Codigo = :c AND TipoCF IN ('A', 'C')"),
                                {{cvd("c"), codigo}});
        PagadorCobranca p;
        if (q.next()) {
            p.codigo = q.text(cvd("Codigo")).trimmed();
            p.razao = q.text(cvd("Razao")).trimmed();
            p.endereco = q.text(cvd("Cob_endereco")).trimmed();
            p.bairro = q.text(cvd("Cob_Bairro")).trimmed();
            p.cep = q.text(cvd("Cob_CEP")).trimmed();
            p.cidade = q.text(cvd("Cob_Cidade")).trimmed();
            p.uf = q.text(cvd("Cob_UF")).trimmed();
            p.pessoaFisica = q.toInt(cvd("pessoa_fisica")) != 0;
        }
        out.insert(codigo, p);
    }
    return out;
}

} // namespace lavrix::bankslips
