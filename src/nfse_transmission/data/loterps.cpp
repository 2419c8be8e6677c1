#include "nfse_transmission/data/loterps.h"

#include "core/routines/texto.h"
#include "invoices/data/registronotaf.h"
#include "invoices/nfse/limitesrespostanfse.h"
#include "platform/db/query.h"

#include <QHash>

namespace lavrix::nfse_transmission {

namespace loterpsdetail {

// counter + 1 (null as 0) stored and answered; nothing without a settings row.
std::optional<qint64> avanca(db::Database& db, const QString& coluna)
{
    db::Query q = db.query(QStringLiteral("UPDATE Rirod_Default_ SET %1 = COALESCE(%1, 0) + 1 RETURNING %1").arg(coluna));
    q.exec();
    if (!q.next()) return std::nullopt;
    return q.toLongLong(coluna);
}

QString comAno(const QDate& hoje, qint64 numero)
{
    return hoje.toString(QStringLiteral("yyyy")) + QString::number(numero).rightJustified(11, QLatin1Char('0'));
}

} // namespace loterpsdetail

qint64 ProximoNumeroLote(db::Database& db) { return loterpsdetail::avanca(db, QStringLiteral("rps_ultimo_lote")).value_or(0); }

QString ProximoNumeroRps(db::Database& db, const QDate& hoje)
{
    return loterpsdetail::comAno(hoje, loterpsdetail::avanca(db, QStringLiteral("rps_ultimo_numero")).value_or(0));
}

QString ProximoPedidoCancelamento(db::Database& db, const QDate& hoje)
{
    return loterpsdetail::comAno(hoje, loterpsdetail::avanca(db, QStringLiteral("rps_UltimoPedidoCancelamento")).value_or(0));
}

QList<PrestadorLote> PrestadoresDasNotas(db::Database& db, const QStringList& notas, const QString& cnpjFirma)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT U.usar_rps_automatico, U.CNPJ, U.inscricaom AS insc_unidade, "
                                           "U.codigo_municipio, D.inscricaom AS insc_firma, D.rps_codigo_municipio "
                                           "FROM Rirod_NotaF N JOIN Rirod_Unidade U ON U.Codigo = N.Unidade "
                                           "LEFT JOIN Rirod_Default_ D ON 1 = 1 WHERE ") +
                                lista.text(QStringLiteral("nt")),
                            lista.params(QStringLiteral("nt")));
    QList<PrestadorLote> prestadores;
    while (q.next()) {
        const bool daUnidade = q.toInt(QStringLiteral("usar_rps_automatico")) == 1;
        const PrestadorLote p =
            daUnidade ? PrestadorLote{core::ApenasNumeros(q.text(QStringLiteral("CNPJ"))), q.text(QStringLiteral("insc_unidade")),
                                      q.text(QStringLiteral("codigo_municipio"))}
                      : PrestadorLote{core::ApenasNumeros(cnpjFirma), q.text(QStringLiteral("insc_firma")),
                                      q.text(QStringLiteral("rps_codigo_municipio"))};
        if (!prestadores.contains(p)) prestadores.append(p);
    }
    return prestadores;
}

bool AlgumaNotaEmLote(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("Numero"), notas);
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF WHERE COALESCE(rps_numero, '') <> '' AND ") +
                         lista.text(QStringLiteral("nt")),
                     lista.params(QStringLiteral("nt")))
               .toLongLong() > 0;
}

QList<NotaLoteRps> NotasDoLote(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("N.Numero"), notas);
    db::Query q = db.select(
        QStringLiteral("SELECT N.Numero, N.rps_tipo, N.rps_natureza_operacao, N.rps_regime_tributacao, N.rps_optante_simples, "
                       "N.rps_incentivador_cultural, N.rps_lista_servico, N.tributacaom, N.Obs, N.Desconto, "
                       "D.rps_codigo_municipio, C.Codigo AS cli_codigo, C.inscricaom AS cli_inscricao, C.Razao, C.Endereco, "
                       "C.Numero AS cli_numero, C.Bairro, C.codigo_municipio AS cli_municipio, C.UF, C.CEP, C.Fone1, "
                       "C.email_nfse FROM Rirod_NotaF N JOIN Rirod_CliFor C ON C.Codigo = N.Cliente "
                       "LEFT JOIN Rirod_Default_ D ON 1 = 1 WHERE ") +
            lista.text(QStringLiteral("nt")),
        lista.params(QStringLiteral("nt")));
    QList<NotaLoteRps> linhas;
    QHash<QString, qsizetype> posicao;
    while (q.next()) {
        NotaLoteRps n;
        n.numero = q.text(QStringLiteral("Numero"));
        if (posicao.contains(n.numero)) continue;
        n.rpsTipo = q.value(QStringLiteral("rps_tipo"));
        n.naturezaOperacao = q.value(QStringLiteral("rps_natureza_operacao"));
        n.regimeTributacao = q.value(QStringLiteral("rps_regime_tributacao"));
        n.optanteSimples = q.value(QStringLiteral("rps_optante_simples"));
        n.incentivadorCultural = q.value(QStringLiteral("rps_incentivador_cultural"));
        n.listaServico = q.text(QStringLiteral("rps_lista_servico"));
        n.tributacaoMunicipio = q.text(QStringLiteral("tributacaom"));
        n.obs = q.text(QStringLiteral("Obs"));
        n.desconto = q.money(QStringLiteral("Desconto"));
        n.municipioPrestacao = q.text(QStringLiteral("rps_codigo_municipio"));
        n.clienteCodigo = q.text(QStringLiteral("cli_codigo"));
        n.clienteInscricao = q.text(QStringLiteral("cli_inscricao"));
        n.clienteRazao = q.text(QStringLiteral("Razao"));
        n.clienteEndereco = q.text(QStringLiteral("Endereco"));
        n.clienteNumero = q.value(QStringLiteral("cli_numero"));
        n.clienteBairro = q.text(QStringLiteral("Bairro"));
        n.clienteMunicipio = q.text(QStringLiteral("cli_municipio"));
        n.clienteUf = q.text(QStringLiteral("UF"));
        n.clienteCep = q.text(QStringLiteral("CEP"));
        n.clienteFone = q.text(QStringLiteral("Fone1"));
        n.clienteEmail = q.text(QStringLiteral("email_nfse"));
        posicao.insert(n.numero, linhas.size());
        linhas.append(n);
    }
    SomaItensNotasLote(db, notas, linhas);
    return linhas;
}

void SomaItensNotasLote(db::Database& db, const QStringList& notas, QList<NotaLoteRps>& linhas)
{
    if (linhas.isEmpty()) return;
    QHash<QString, qsizetype> posicao;
    for (qsizetype l = 0; l < linhas.size(); ++l) posicao.insert(linhas.at(l).numero, l);
    const db::SqlCondition itens = invoices::CondicaoNotas(QStringLiteral("Numero"), notas);
    db::Query i = db.select(QStringLiteral("SELECT Numero, Descricao, Valor, A_ISS, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_COFINS "
                                           "FROM Rirod_NotaFDet WHERE ") +
                                itens.text(QStringLiteral("it")) + QStringLiteral(" ORDER BY Numero, codigo"),
                            itens.params(QStringLiteral("it")));
    while (i.next()) {
        const auto it = posicao.constFind(i.text(QStringLiteral("Numero")));
        if (it == posicao.cend()) continue;
        NotaLoteRps& n = linhas[*it];
        const Currency valor = i.money(QStringLiteral("Valor"));
        const double aliquota = i.toDouble(QStringLiteral("A_ISS"));
        n.valorServicos += valor;
        n.valorIss += valor * Currency::fromDouble(aliquota) / 100;
        n.valorIssRetido += i.money(QStringLiteral("R_ISS"));
        n.valorInss += i.money(QStringLiteral("R_INSS"));
        n.valorCsll += i.money(QStringLiteral("R_CSLL"));
        n.valorIr += i.money(QStringLiteral("R_IRRF"));
        n.valorPis += i.money(QStringLiteral("R_PIS"));
        n.valorCofins += i.money(QStringLiteral("R_COFINS"));
        if (aliquota > n.maiorAliquota) n.maiorAliquota = aliquota;
        const QString descricao = i.text(QStringLiteral("Descricao")).trimmed();
        if (!descricao.isEmpty()) n.descricaoItens += (n.descricaoItens.isEmpty() ? QString() : QStringLiteral(" - ")) + descricao;
    }
}

QList<NotaGradeLote> NotasDaGrade(db::Database& db, const QStringList& notas)
{
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT Numero, Data, Nome, Valor, Status FROM Rirod_NotaF WHERE ") +
                                lista.text(QStringLiteral("nt")),
                            lista.params(QStringLiteral("nt")));
    QHash<QString, NotaGradeLote> porNumero;
    while (q.next())
        porNumero.insert(q.text(QStringLiteral("Numero")), {q.text(QStringLiteral("Numero")), q.date(QStringLiteral("Data")),
                                                           q.text(QStringLiteral("Nome")), q.money(QStringLiteral("Valor")),
                                                           q.value(QStringLiteral("Status"))});
    QList<NotaGradeLote> linhas; // in the register's order
    for (const QString& n : notas)
        if (porNumero.contains(n)) linhas.append(porNumero.take(n));
    return linhas;
}

QString EnderecoEnvioLote(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT rps_url FROM Rirod_Default_")).toString().trimmed();
}

void VinculaProtocolo(db::Database& db, const QStringList& notas, qint64 numeroLote, const QString& protocolo, int status)
{
    invoices::ConfereColunasNFSe({{QStringLiteral("o protocolo"), protocolo, invoices::kColunaProtocoloNFSe}});
    const db::SqlCondition lista = invoices::CondicaoNotas(QStringLiteral("numero"), notas);
    db::Params p = lista.params(QStringLiteral("nt"));
    p.insert(QStringLiteral("lote"), QString::number(numeroLote));
    p.insert(QStringLiteral("protocolo"), protocolo);
    p.insert(QStringLiteral("status"), status);
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_status = :status, rps_numero = :lote, protocolo_numero = :protocolo WHERE ") +
                lista.text(QStringLiteral("nt")),
            p);
}

} // namespace lavrix::nfse_transmission
