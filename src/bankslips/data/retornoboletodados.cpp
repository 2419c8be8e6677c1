#include "bankslips/data/retornoboletodados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

namespace {

const char* const kColunasBoletoRetorno =
    "SELECT %1 AS ordem, codigo_boleto, situacao, nome_sacado, cpfcnpj_sacado, valor_liquido, juros_manual, "
    "data_vencimento FROM Rirod_Boleto WHERE codigo_conta_bancaria = :conta AND ";

// The slip of the first row, and the receivables of every row.
std::optional<BoletoDoRetorno> boletoRetornoDaConsulta(db::Query q)
{
    if (!q.next()) return std::nullopt;
    BoletoDoRetorno b;
    b.codigoBoleto = q.toInt(text::s("codigo_boleto"));
    b.situacao = q.toInt(text::s("situacao"));
    b.nomeSacado = q.text(text::s("nome_sacado"));
    b.cpfCnpjSacado = q.text(text::s("cpfcnpj_sacado"));
    b.valorLiquido = q.money(text::s("valor_liquido"));
    b.jurosManual = q.money(text::s("juros_manual"));
    b.vencimento = q.date(text::s("data_vencimento"));
    do {
        if (q.isNull(text::s("cpr_status"))) continue;
        const ParCPRRetorno c{q.text(text::s("Numdoc")).trimmed(), q.toInt(text::s("cpr_status"))};
        if (b.cprs.isEmpty() || !(b.cprs.last() == c)) b.cprs.append(c);
    } while (q.next());
    return b;
}

// The log's texts are never NULL.
QString textoRetornoLog(const QString& t, int tamanho) { return t.isNull() ? QStringLiteral("") : t.left(tamanho); }

QVariant dataOuNuloRetorno(const QDateTime& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}
} // namespace

std::optional<BoletoDoRetorno> LeBoletoRetorno(db::Database& db, const QString& conta, const QString& texto,
                                               const QString& digitos, const QString& semUltimo, const QDate& vencimento)
{
    // Each branch by its index; the first look-up that finds wins.
    db::Params p = {{text::s("conta"), conta}};
    QStringList ramos;
    auto ramo = [&](int ordem, const char* condicao) {
        ramos << text::s(kColunasBoletoRetorno).arg(ordem) + text::s(condicao);
    };
    if (!texto.isEmpty()) {
        p.insert(text::s("texto"), texto);
        ramo(1, "nosso_numero = :texto");
        ramo(1, "nosso_numero_dig = :texto");
    }
    if (vencimento.isValid() && (!digitos.isEmpty() || !semUltimo.isEmpty())) {
        p.insert(text::s("de"), vencimento.startOfDay());
        p.insert(text::s("ate"), vencimento.addDays(1).startOfDay());
        const char* noDia = " AND data_vencimento >= :de AND data_vencimento < :ate";
        if (!digitos.isEmpty()) {
            p.insert(text::s("d"), digitos);
            ramo(2, "nosso_numero_num = :d");
            ramo(2, "nosso_numero_dig_num = :d");
            ramos[ramos.size() - 2] += text::s(noDia);
            ramos.last() += text::s(noDia);
        }
        if (!semUltimo.isEmpty()) {
            p.insert(text::s("s"), semUltimo);
            ramo(3, "nosso_numero_num = :s");
            ramo(3, "nosso_numero_dig_num = :s");
            ramos[ramos.size() - 2] += text::s(noDia);
            ramos.last() += text::s(noDia);
        }
    }
    if (ramos.isEmpty()) return std::nullopt;
    return boletoRetornoDaConsulta(db.select(
        text::s("SELECT b.*, c.Numdoc, c.Status AS cpr_status FROM (SELECT * FROM (") + ramos.join(text::s(" UNION ALL ")) +
            text::s(") x ORDER BY ordem, codigo_boleto LIMIT 1) b LEFT JOIN Rirod_ContaPR c ON c.codigo_boleto = b.codigo_boleto "
                    "ORDER BY c.Numdoc, c.Status"),
        p));
}

void SubstituiRetornosDoBoleto(db::Database& db, int boleto, const QString& usuario)
{
    db.exec(text::s("UPDATE Rirod_Boleto_Retorno SET cancelado = 1, conciliado = 0, usuario = :u WHERE codigo_boleto = :b"),
            {{text::s("u"), usuario}, {text::s("b"), boleto}});
}

int InsereRetornoBoleto(db::Database& db, const LinhaRetornoBoleto& l)
{
    const db::Params p = {
        {text::s("b"), l.codigoBoleto},
        {text::s("u"), l.usuario},
        {text::s("seq"), textoRetornoLog(l.seqRegistro, 10)},
        {text::s("lote"), textoRetornoLog(l.nrLote, 10)},
        {text::s("original"), l.valorOriginal.toVariant()},
        {text::s("recebido"), l.valorRecebido.toVariant()},
        {text::s("juros"), l.valorJurosMulta.toVariant()},
        {text::s("desconto"), l.valorDesconto.toVariant()},
        {text::s("tarifa"), l.valorTarifa.toVariant()},
        {text::s("nome"), textoRetornoLog(l.nomeArquivo, 200)},
        {text::s("pasta"), textoRetornoLog(l.diretorioArquivo, 255)},
        {text::s("conciliado"), l.conciliado ? 1 : 0},
        {text::s("credito"), dataOuNuloRetorno(l.dataCredito)},
        {text::s("erro"), l.msgErro.isEmpty() ? 0 : 1},
        {text::s("msg"), textoRetornoLog(l.msgErro, 100)},
    };
    auto q = db.select(text::s("INSERT INTO Rirod_Boleto_Retorno (codigo_boleto, usuario, data, seq_registro, nr_lote, valor_original, "
                         "valor_recebido, valor_jurosmulta, valor_desconto, valor_tarifa, nome_arquivo, diretorio_arquivo, "
                         "conciliado, data_credito, cancelado, erro, msg_erro) VALUES (:b, :u, %1, :seq, :lote, :original, "
                         ":recebido, :juros, :desconto, :tarifa, :nome, :pasta, :conciliado, :credito, 0, :erro, :msg) "
                         "RETURNING codigo")
                           .arg(db.dialect().now()),
                       p);
    q.next();
    return q.value(0).toInt();
}

QList<LinhaRetornoBoleto> LeHistoricoRetornoBoleto(db::Database& db, int boleto)
{
    QList<LinhaRetornoBoleto> r;
    auto q = db.select(text::s("SELECT codigo_boleto, usuario, seq_registro, nr_lote, valor_original, valor_recebido, valor_jurosmulta, "
                         "valor_desconto, valor_tarifa, nome_arquivo, diretorio_arquivo, conciliado, data_credito, msg_erro "
                         "FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b AND cancelado = 0 ORDER BY codigo"),
                       {{text::s("b"), boleto}});
    while (q.next()) {
        LinhaRetornoBoleto l;
        l.codigoBoleto = q.toInt(text::s("codigo_boleto"));
        l.usuario = q.text(text::s("usuario"));
        l.seqRegistro = q.text(text::s("seq_registro"));
        l.nrLote = q.text(text::s("nr_lote"));
        l.valorOriginal = q.money(text::s("valor_original"));
        l.valorRecebido = q.money(text::s("valor_recebido"));
        l.valorJurosMulta = q.money(text::s("valor_jurosmulta"));
        l.valorDesconto = q.money(text::s("valor_desconto"));
        l.valorTarifa = q.money(text::s("valor_tarifa"));
        l.nomeArquivo = q.text(text::s("nome_arquivo"));
        l.diretorioArquivo = q.text(text::s("diretorio_arquivo"));
        l.conciliado = q.toInt(text::s("conciliado")) != 0;
        l.dataCredito = q.dateTime(text::s("data_credito"));
        l.msgErro = q.text(text::s("msg_erro"));
        r.append(l);
    }
    return r;
}

QList<LinhaRelatorioRetorno> LeRelatorioRetorno(db::Database& db, const QString& numeroArquivo, const QString& numeroBanco)
{
    QList<LinhaRelatorioRetorno> r;
    db::Params p = {{text::s("seq"), numeroArquivo}};
    QString sql = text::s("SELECT DISTINCT b.nosso_numero, r.valor_original, r.valor_jurosmulta, r.valor_desconto, r.valor_tarifa, "
                    "r.valor_recebido, r.data_credito, b.nome_sacado, c.b_numerobanco, c.b_agencia, c.b_agencia_dv, c.b_conta, "
                    "c.b_conta_dv, r.nome_arquivo, r.diretorio_arquivo, r.seq_registro FROM Rirod_Boleto b "
                    "JOIN Rirod_Boleto_Retorno r ON r.codigo_boleto = b.codigo_boleto "
                    "JOIN Rirod_Banco c ON c.Codigo = b.codigo_conta_bancaria "
                    "WHERE r.seq_registro = :seq AND r.conciliado = 1 AND r.erro = 0");
    if (!numeroBanco.trimmed().isEmpty()) {
        sql += text::s(" AND c.b_numerobanco = :banco");
        p.insert(text::s("banco"), numeroBanco.trimmed());
    }
    sql += text::s(" ORDER BY b.nosso_numero, r.data_credito");
    auto q = db.select(sql, p);
    while (q.next()) {
        LinhaRelatorioRetorno l;
        l.nossoNumero = q.text(text::s("nosso_numero"));
        l.valorOriginal = q.money(text::s("valor_original"));
        l.valorJurosMulta = q.money(text::s("valor_jurosmulta"));
        l.valorDesconto = q.money(text::s("valor_desconto"));
        l.valorTarifa = q.money(text::s("valor_tarifa"));
        l.valorRecebido = q.money(text::s("valor_recebido"));
        l.dataCredito = q.dateTime(text::s("data_credito"));
        l.nomeSacado = q.text(text::s("nome_sacado"));
        l.numeroBanco = q.text(text::s("b_numerobanco"));
        l.agencia = q.text(text::s("b_agencia"));
        l.agenciaDv = q.text(text::s("b_agencia_dv"));
        l.conta = q.text(text::s("b_conta"));
        l.contaDv = q.text(text::s("b_conta_dv"));
        l.nomeArquivo = q.text(text::s("nome_arquivo"));
        l.diretorioArquivo = q.text(text::s("diretorio_arquivo"));
        l.seqRegistro = q.text(text::s("seq_registro"));
        r.append(l);
    }
    return r;
}

} // namespace lavrix::bankslips
