#include "invoices/data/filaenvionfse.h"

#include "invoices/data/registronotaf.h"

#include <QHash>

namespace lavrix::invoices {

namespace {

const QString kColunasNotaFila = QStringLiteral(
    "SELECT NF.Numero, NF.Unidade, NF.Cliente, NF.UsaPRConta, NF.nfse_semtomador, NF.codigo_municipio_IBGE, NF.OBS, "
    "NF.Valor, NF.Desconto, NF.rps_tipo, NF.rps_natureza_operacao, NF.rps_regime_tributacao, NF.rps_optante_simples, "
    "NF.rps_incentivador_cultural, NF.rps_NumRPS, NF.rps_lista_servico, NF.rps_CNAE, NF.tributacaom, NF.CodMunicIncISSQN, "
    "NF.Processo_Suspensao, NF.Data, NF.nfse_aliquota_iss, NF.IssRetidoCliente, NF.Valor_ISS, NF.Valor_CSLL, "
    "NF.Valor_COFINS, NF.Valor_PIS, NF.Valor_IR, NF.CPFRespPRConta, NF.NomeRespPRConta, NF.EnderecoPRConta, "
    "NF.ComplementoPRConta, NF.BairroPRConta, NF.UFPRConta, NF.CEPPRConta, NF.Fone1RespPRConta, NF.EmailRespPRConta, "
    "CL.Codigo AS CLCodigo, CL.Nome AS CLNome, CL.Razao AS CLRazao, CL.Ing AS CLIng, CL.InscricaoM AS CLInscricaoM, "
    "CL.codigo_municipio AS CLMunicipio, CL.Endereco AS CLEndereco, CL.Numero AS CLNumero, "
    "CL.Complemento AS CLComplemento, CL.Bairro AS CLBairro, CL.UF AS CLUF, CL.Cep AS CLCep, CL.Fone1 AS CLFone, "
    "CL.email_nfse AS CLEmail, %1 AS Agora "
    "FROM Rirod_NotaF NF JOIN Rirod_CliFor CL ON CL.Codigo = NF.Cliente WHERE ");

int inteiroNota(const db::Query& q, const char* coluna, int vazio)
{
    const QVariant v = q.value(QString::fromLatin1(coluna));
    return v.isNull() || !v.isValid() ? vazio : v.toInt();
}

NotaEnvioNFSe leNotaFila(const db::Query& q)
{
    const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)).trimmed(); };
    NotaEnvioNFSe n;
    n.numero = t("Numero");
    n.unidade = t("Unidade");
    n.cliente = t("Cliente");
    n.clienteNome = t("CLNome");
    n.responsavel = q.toInt(QStringLiteral("UsaPRConta")) == 1;
    n.semTomador = q.toInt(QStringLiteral("nfse_semtomador")) == 1;
    n.municipioIBGE = t("codigo_municipio_IBGE");
    n.obs = q.text(QStringLiteral("OBS"));
    n.valor = q.money(QStringLiteral("Valor"));
    n.desconto = q.money(QStringLiteral("Desconto"));
    n.rpsTipo = inteiroNota(q, "rps_tipo", 1);
    n.natureza = inteiroNota(q, "rps_natureza_operacao", 1);
    n.regime = inteiroNota(q, "rps_regime_tributacao", 0);
    n.optanteSimples = inteiroNota(q, "rps_optante_simples", 2);
    n.incentivadorCultural = inteiroNota(q, "rps_incentivador_cultural", 2);
    n.numRps = t("rps_NumRPS");
    n.listaServico = t("rps_lista_servico");
    n.cnae = t("rps_CNAE");
    n.tributacao = t("tributacaom");
    n.codMunicIncISSQN = t("CodMunicIncISSQN");
    n.processoSuspensao = t("Processo_Suspensao");
    n.competencia = q.dateTime(QStringLiteral("Data"));
    n.dataEmissao = q.dateTime(QStringLiteral("Agora"));
    n.aliquota = q.toDouble(QStringLiteral("nfse_aliquota_iss"));
    n.issRetido = q.toInt(QStringLiteral("IssRetidoCliente")) == 1;
    n.aproxIss = q.money(QStringLiteral("Valor_ISS"));
    n.aproxCsll = q.money(QStringLiteral("Valor_CSLL"));
    n.aproxCofins = q.money(QStringLiteral("Valor_COFINS"));
    n.aproxPis = q.money(QStringLiteral("Valor_PIS"));
    n.aproxIr = q.money(QStringLiteral("Valor_IR"));

    TomadorEnvioNFSe& to = n.tomador;
    const bool exterior = q.toInt(QStringLiteral("CLIng")) == 1;
    to.numero = t("CLNumero");  // the street number is always the client's
    to.municipio = t("CLMunicipio");
    if (n.responsavel) {
        to.nome = t("NomeRespPRConta");
        to.cpfCnpj = exterior ? QString() : t("CPFRespPRConta");
        to.endereco = t("EnderecoPRConta");
        to.complemento = t("ComplementoPRConta");
        to.bairro = t("BairroPRConta");
        to.uf = t("UFPRConta");
        to.cep = t("CEPPRConta");
        to.telefone = t("Fone1RespPRConta");
        to.email = t("EmailRespPRConta");
    } else {
        to.nome = t("CLRazao").isEmpty() ? t("CLNome") : t("CLRazao");
        to.cpfCnpj = exterior ? QString() : t("CLCodigo");
        to.inscricao = t("CLInscricaoM");
        to.endereco = t("CLEndereco");
        to.complemento = t("CLComplemento");
        to.bairro = t("CLBairro");
        to.uf = t("CLUF");
        to.cep = t("CLCep");
        to.telefone = t("CLFone");
        to.email = t("CLEmail");
    }
    return n;
}

// The items of the notes, in item order, summed onto each note.
void somaItensFila(db::Database& db, std::vector<NotaEnvioNFSe>& notas)
{
    if (notas.empty()) return;
    QHash<QString, NotaEnvioNFSe*> porNumero;
    QStringList numeros;
    for (NotaEnvioNFSe& n : notas) {
        porNumero.insert(n.numero, &n);
        numeros << n.numero;
    }
    const db::SqlCondition lista = CondicaoNotas(QStringLiteral("Numero"), numeros);
    db::Query q = db.select(QStringLiteral("SELECT Numero, Descricao, Quantidade, Valor_Unit, Valor, A_ISS, R_ISS, R_INSS, "
                                           "R_CSLL, R_IRRF, R_PIS, R_COFINS FROM Rirod_NotaFDet WHERE ") +
                                lista.text(QStringLiteral("it")) + QStringLiteral(" ORDER BY Numero, codigo"),
                            lista.params(QStringLiteral("it")));
    QHash<QString, double> maiorAliquota;
    while (q.next()) {
        NotaEnvioNFSe* n = porNumero.value(q.text(QStringLiteral("Numero")).trimmed());
        if (!n) continue;
        const QString descricao = q.text(QStringLiteral("Descricao")).trimmed();
        if (!descricao.isEmpty()) n->descricaoItens += QStringLiteral(" - ") + descricao;
        n->valorServicos += q.money(QStringLiteral("Valor"));
        n->valorIssRetido += q.money(QStringLiteral("R_ISS"));
        n->valorInss += q.money(QStringLiteral("R_INSS"));
        n->valorCsll += q.money(QStringLiteral("R_CSLL"));
        n->valorIr += q.money(QStringLiteral("R_IRRF"));
        n->valorPis += q.money(QStringLiteral("R_PIS"));
        n->valorCofins += q.money(QStringLiteral("R_COFINS"));
        const double a = q.toDouble(QStringLiteral("A_ISS"));
        auto it = maiorAliquota.find(n->numero);
        if (it == maiorAliquota.end()) maiorAliquota.insert(n->numero, a);
        else if (a > *it) *it = a;
        ItemServicoNFSe item;
        item.descricao = q.text(QStringLiteral("Descricao"));
        item.quantidade = q.isNull(QStringLiteral("Quantidade")) ? 1 : q.toDouble(QStringLiteral("Quantidade"));
        item.valorUnitario = q.money(QStringLiteral("Valor_Unit"));
        item.valorTotal = q.money(QStringLiteral("Valor"));
        n->itens << item;
    }
    for (NotaEnvioNFSe& n : notas) {
        if (n.aliquota <= 0) n.aliquota = maiorAliquota.value(n.numero, 0);
        // Withheld when the client withholds, or when items withhold ISS.
        if (!n.issRetido) n.issRetido = !n.valorIssRetido.isZero();
    }
}

std::vector<NotaEnvioNFSe> leNotasFila(db::Database& db, const db::SqlCondition& filtro, const QString& ordem)
{
    db::Query q = db.select(kColunasNotaFila.arg(db.dialect().now()) + filtro.text(QStringLiteral("nf")) + ordem,
                            filtro.params(QStringLiteral("nf")));
    std::vector<NotaEnvioNFSe> notas;
    while (q.next()) notas.push_back(leNotaFila(q));
    somaItensFila(db, notas);
    return notas;
}

} // namespace

std::vector<NotaEnvioNFSe> LeNotasValidacaoNFSe(db::Database& db, const QStringList& notas)
{
    if (notas.isEmpty()) return {};
    return leNotasFila(db, CondicaoNotas(QStringLiteral("NF.Numero"), notas), QStringLiteral(" ORDER BY CL.Nome, NF.Numero"));
}

std::vector<NotaEnvioNFSe> LeNotasGrupoNFSe(db::Database& db, const QStringList& notas, const QString& unidade)
{
    if (notas.isEmpty()) return {};
    const db::SqlCondition filtro = db::SqlCondition::allOf(
        {CondicaoNotas(QStringLiteral("NF.Numero"), notas), db::SqlCondition::equals(QStringLiteral("NF.Unidade"), unidade),
         db::SqlCondition(QStringLiteral("COALESCE(NF.rps_CodVerificacao, '') = ''"))});
    std::vector<NotaEnvioNFSe> lidas = leNotasFila(db, filtro, QStringLiteral(" ORDER BY NF.Numero"));
    return lidas;
}

UnidadeEnvioNFSe LeUnidadeEnvioNFSe(db::Database& db, const QString& unidade)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Razao, CNPJ, inscricaom, codigo_municipio, nfse_Serie, Rps_Socios, "
                                           "destaque_impostos, SociedadeProfSemIss FROM Rirod_Unidade WHERE Codigo = :u"),
                            {{QStringLiteral("u"), unidade}});
    UnidadeEnvioNFSe u;
    if (!q.next()) return u;
    const auto t = [&q](const char* c) { return q.text(QString::fromLatin1(c)).trimmed(); };
    u.codigo = t("Codigo");
    u.razao = t("Razao");
    u.cnpj = t("CNPJ");
    u.inscricao = t("inscricaom");
    u.municipio = t("codigo_municipio");
    u.serie = t("nfse_Serie");
    u.socios = q.text(QStringLiteral("Rps_Socios"));
    u.destaqueImpostos = q.toInt(QStringLiteral("destaque_impostos")) == 1;
    u.sociedadeProfSemIss = q.toInt(QStringLiteral("SociedadeProfSemIss")) == 1;
    return u;
}

std::vector<GrupoEnvioNFSe> GruposEnvioNFSe(db::Database& db, const QStringList& notas)
{
    std::vector<GrupoEnvioNFSe> grupos;
    if (notas.isEmpty()) return grupos;
    const db::SqlCondition lista = CondicaoNotas(QStringLiteral("Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT Unidade, COALESCE(codigo_municipio_IBGE, '') AS Municipio "
                                           "FROM Rirod_NotaF WHERE COALESCE(Unidade, '') <> ''") +
                                lista.andClause() + QStringLiteral(" ORDER BY Unidade, Municipio"),
                            lista.params());
    while (q.next())
        grupos.push_back({q.text(QStringLiteral("Unidade")).trimmed(), q.text(QStringLiteral("Municipio")).trimmed()});
    return grupos;
}

bool EnvioEmAndamentoNFSe(db::Database& db, const QStringList& notas, int segundos)
{
    if (notas.isEmpty()) return false;
    const db::SqlCondition lista = CondicaoNotas(QStringLiteral("NF.Numero"), notas);
    db::Query q = db.select(QStringLiteral("SELECT U.nfse_lote_em_envio, %1 AS Agora FROM Rirod_Unidade U "
                                           "WHERE U.nfse_lote_em_envio IS NOT NULL AND U.Codigo IN "
                                           "(SELECT NF.Unidade FROM Rirod_NotaF NF WHERE ")
                                    .arg(db.dialect().now()) +
                                lista.text() + QStringLiteral(")"),
                            lista.params());
    while (q.next()) {
        const QDateTime marca = q.dateTime(QStringLiteral("nfse_lote_em_envio"));
        const QDateTime agora = q.dateTime(QStringLiteral("Agora"));
        if (marca.isValid() && agora.isValid() && marca.secsTo(agora) < segundos) return true;
    }
    return false;
}

std::vector<NotaConsultaFilaNFSe> NotasLoteEmSituacaoNFSe(db::Database& db, const QList<int>& situacoes, bool porUnidade,
                                                          bool emitidasSemData)
{
    QVariantList valores;
    for (int s : situacoes) valores << s;
    const db::SqlCondition situacao = db::SqlCondition::in(QStringLiteral("L.codigo_situacao_lote"), valores);
    const QString notas = emitidasSemData
        ? QStringLiteral("COALESCE(NF.rps_CodVerificacao, '') <> '' AND COALESCE(NF.Numero_NFSE, '') <> '' "
                         "AND COALESCE(NF.rps_DataEmissao, '') = ''")
        : QStringLiteral("COALESCE(NF.rps_CodVerificacao, '') = ''");
    // From the lots of those situations (an indexed column) to their notes.
    db::Query q = db.select(
        QStringLiteral("SELECT DISTINCT NF.Numero, NF.Unidade, NF.rps_numero FROM Rirod_NFSe_Lote L "
                       "JOIN Rirod_NFSe_Lote_NF LN ON LN.codigo_nfse_lote = L.codigo AND COALESCE(LN.lote_erro, 0) = 0 "
                       "JOIN Rirod_NotaF NF ON NF.Numero = LN.numero_nota AND NF.rps_numero = L.numero_lote WHERE ") +
            situacao.text() + QStringLiteral(" AND ") + notas +
            (porUnidade ? QStringLiteral(" ORDER BY NF.Unidade, NF.Numero") : QStringLiteral(" ORDER BY NF.Numero")),
        situacao.params());
    std::vector<NotaConsultaFilaNFSe> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("Numero")).trimmed(), q.text(QStringLiteral("Unidade")).trimmed(),
                     q.text(QStringLiteral("rps_numero")).trimmed()});
    return r;
}

} // namespace lavrix::invoices
