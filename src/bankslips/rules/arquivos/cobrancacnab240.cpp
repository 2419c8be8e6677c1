#include "bankslips/rules/arquivos/cobrancacnab240.h"

#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/arquivos/ocorrenciascnab240.h"
#include "bankslips/rules/codigobarrasboleto.h"
#include "core/routines/texto.h"

#include <QHash>

namespace lavrix::bankslips {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// "1" for a CPF of 11 digits, "2" for a CNPJ.
QString tipoInscricaoCnab240(const QString& cpfCnpj)
{
    return TipoSacadoDe(cpfCnpj) == TipoSacado::PessoaFisica ? QStringLiteral("1") : QStringLiteral("2");
}

// The first columns of every detail segment: bank, batch 1, record type 3,
// the record's number in the batch, the segment, a blank and the movement.
void inicioSegmentoCnab240(RegistroFixo& r, const QString& banco, int sequencial, const char* segmento,
                           const QString& movimento)
{
    r.numerico(1, 3, s("Código do banco"), banco)
        .literal(4, QStringLiteral("0001"))
        .literal(8, QStringLiteral("3"))
        .inteiro(9, 5, s("Número do registro no lote"), sequencial)
        .literal(14, QString::fromLatin1(segmento))
        .brancos(15, 1)
        .numerico(16, 2, s("Código de movimento"), movimento);
}

// Days from the due date to the protest date, business days (Monday to
// Friday) when the title says so.
int diasProtestoCnab240(const Titulo& t)
{
    if (!t.protestoDiasUteis) return int(t.vencimento.daysTo(t.dataProtesto));
    int dias = 0;
    for (QDate d = t.vencimento.addDays(1); d <= t.dataProtesto; d = d.addDays(1))
        if (d.dayOfWeek() <= 5) ++dias;
    return dias;
}


} // namespace

// FEBRABAN's species codes by the usual abbreviation.
QString CodigoEspecieCnab240(const QString& especie)
{
    static const QHash<QString, QString> codigos{
        {QStringLiteral("CH"), QStringLiteral("01")},  {QStringLiteral("DM"), QStringLiteral("02")},
        {QStringLiteral("DMI"), QStringLiteral("03")}, {QStringLiteral("DS"), QStringLiteral("04")},
        {QStringLiteral("DSI"), QStringLiteral("05")}, {QStringLiteral("DR"), QStringLiteral("06")},
        {QStringLiteral("LC"), QStringLiteral("07")},  {QStringLiteral("NCC"), QStringLiteral("08")},
        {QStringLiteral("NCE"), QStringLiteral("09")}, {QStringLiteral("NCI"), QStringLiteral("10")},
        {QStringLiteral("NCR"), QStringLiteral("11")}, {QStringLiteral("NP"), QStringLiteral("12")},
        {QStringLiteral("NPR"), QStringLiteral("13")}, {QStringLiteral("TM"), QStringLiteral("14")},
        {QStringLiteral("TS"), QStringLiteral("15")},  {QStringLiteral("NS"), QStringLiteral("16")},
        {QStringLiteral("RC"), QStringLiteral("17")},  {QStringLiteral("FAT"), QStringLiteral("18")},
        {QStringLiteral("ND"), QStringLiteral("19")},  {QStringLiteral("AP"), QStringLiteral("20")},
        {QStringLiteral("ME"), QStringLiteral("21")},  {QStringLiteral("PC"), QStringLiteral("22")},
        {QStringLiteral("NF"), QStringLiteral("23")},  {QStringLiteral("DD"), QStringLiteral("24")},
    };
    return codigos.value(especie.trimmed().toUpper());
}

// --- the variant's defaults ----------------------------------------------------------

QString VarianteCnab240::nomeArquivo(const RegrasBanco& regras, const PedidoRemessa& pedido) const
{
    const QDate dia = pedido.geracao.isValid() ? pedido.geracao.date() : QDate::currentDate();
    return QStringLiteral("CB%1_%2_%3.REM")
        .arg(regras.numeroTexto(), dia.toString(QStringLiteral("yyyyMMdd")))
        .arg(pedido.numeroRemessa, 6, 10, QLatin1Char('0'));
}

void VarianteCnab240::identificacaoCedente(RegistroFixo& r, int posicao, const Cedente& c) const
{
    r.chave(posicao, 20, s("Convênio"), c.convenio);
    contaCedente(r, posicao + 20, c);
}

void VarianteCnab240::leIdentificacaoCedente(const LeituraRegistro& l, int posicao, Retorno& retorno) const
{
    retorno.convenio = l.texto(posicao, 20);
    retorno.agencia = l.texto(posicao + 20, 5);
    retorno.digitoAgencia = l.texto(posicao + 25, 1);
    retorno.conta = l.texto(posicao + 26, 12);
    retorno.digitoConta = l.texto(posicao + 38, 1);
}

void VarianteCnab240::contaCedente(RegistroFixo& r, int posicao, const Cedente& c) const
{
    r.numerico(posicao, 5, s("Agência"), c.agencia)
        .chave(posicao + 5, 1, s("Dígito da agência"), c.digitoAgencia)
        .numerico(posicao + 6, 12, s("Conta"), c.conta)
        .chave(posicao + 18, 1, s("Dígito da conta"), c.digitoConta)
        .brancos(posicao + 19, 1);
}

QString VarianteCnab240::codigoMovimento(OcorrenciaTitulo ocorrencia) const
{
    return MovimentoRemessaCnab240(ocorrencia);
}

QString VarianteCnab240::campoNossoNumero(const RegrasBanco& regras, const QString& nossoNumero, const Titulo& titulo,
                                          const Cedente& cedente) const
{
    return nossoNumero + regras.digitoNossoNumero(nossoNumero, titulo, cedente);
}

QString VarianteCnab240::nossoNumeroDoCampo(const RegrasBanco& regras, const QString& campo, const Retorno& retorno) const
{
    Cedente cedente;
    cedente.agencia = retorno.agencia;
    cedente.conta = retorno.conta;
    cedente.convenio = retorno.convenio;
    cedente.codigoCedente = retorno.codigoCedente;
    const QString t = campo.trimmed();
    const int n = regras.tamanhoNossoNumero(Titulo(), cedente);
    QString numero = n > 0 && t.size() > n ? t.left(n) : t;
    const QChar preenchimento = regras.preenchimentoNossoNumero();
    qsizetype i = 0;
    while (i < numero.size() - 1 && numero[i] == preenchimento) ++i;
    return numero.mid(i);
}

QString VarianteCnab240::codigoCarteira(const Titulo&, const Cedente&) const { return QStringLiteral("1"); }

QString VarianteCnab240::formaCadastramento(const Cedente& cedente) const
{
    return cedente.carteiraRegistrada ? QStringLiteral("1") : QStringLiteral("2");
}

QString VarianteCnab240::codigoEspecie(const RegrasBanco& regras, const Titulo& titulo) const
{
    const QString codigo = regras.codigoEspecie(titulo.especie).trimmed();
    return codigo.isEmpty() ? EspecieFebrabanCnab240(titulo.especie) : codigo;
}

QString EspecieFebrabanCnab240(const QString& especie)
{
    const QString codigo = CodigoEspecieCnab240(especie);
    return codigo.isEmpty() ? QStringLiteral("99") : codigo;
}

void VarianteCnab240::jurosMora(RegistroFixo& r, int posicao, const Titulo& t) const
{
    const bool comJuros = t.modoJuros != ModoJuros::Isento && t.valorJuros > Currency();
    if (!comJuros) {
        r.literal(posicao, QStringLiteral("3")).zeros(posicao + 1, 8).zeros(posicao + 9, 15);
        return;
    }
    r.literal(posicao, t.modoJuros == ModoJuros::ValorDiario ? QStringLiteral("1") : QStringLiteral("2"))
        .dataDDMMAAAA(posicao + 1, s("Data dos juros de mora"), t.vencimento.addDays(1))
        .valor(posicao + 9, 15, s("Juros de mora"), t.valorJuros);
}

ClasseOcorrencia VarianteCnab240::classifica(int banco, const QString& codigo) const
{
    return ClasseOcorrenciaCnab240(banco, codigo);
}

// --- remittance --------------------------------------------------------------------

RemessaCnab240::RemessaCnab240(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab240> variante,
                               const core::Clock& relogio)
    : m_regras(regras), m_variante(std::move(variante)), m_relogio(relogio)
{
}

QString RemessaCnab240::nomeArquivo(const PedidoRemessa& pedido) const { return m_variante->nomeArquivo(m_regras, pedido); }

Resultado<QStringList> RemessaCnab240::registros(const PedidoRemessa& pedido) const
{
    using R = Resultado<QStringList>;
    if (pedido.titulos.isEmpty()) return R::falha(s("Arquivo não gerado: a remessa não tem títulos."));

    const VarianteCnab240& v = *m_variante;
    const Cedente& c = pedido.cedente;
    const QString banco = m_regras.numeroTexto();
    const QDateTime geracao = pedido.geracao.isValid() ? pedido.geracao : m_relogio.now();
    const QString inscricao = core::ApenasNumeros(c.cpfCnpj);

    QStringList linhas;
    QString erro;
    const auto junta = [&linhas, &erro](const RegistroFixo& r) {
        const Resultado<QString> linha = r.monta();
        if (!linha) {
            erro = linha.erro();
            return false;
        }
        linhas << *linha;
        return true;
    };

    RegistroFixo h(s("Header do arquivo"), 240, m_relogio);
    h.numerico(1, 3, s("Código do banco"), banco)
        .literal(4, QStringLiteral("0000"))
        .literal(8, QStringLiteral("0"))
        .brancos(9, 9)
        .literal(18, tipoInscricaoCnab240(inscricao))
        .numerico(19, 14, s("CNPJ/CPF do beneficiário"), inscricao);
    v.identificacaoCedente(h, 33, c);
    h.alfa(73, 30, s("Nome do beneficiário"), TiraAcento(c.nome))
        .alfa(103, 30, s("Nome do banco"), TiraAcento(v.nomeBanco(m_regras)))
        .brancos(133, 10)
        .literal(143, QStringLiteral("1"))
        .dataDDMMAAAA(144, s("Data de geração"), geracao.date())
        .hora(152, s("Hora de geração"), geracao.time())
        .inteiro(158, 6, s("Número da remessa"), pedido.numeroRemessa)
        .numerico(164, 3, s("Versão do layout do arquivo"), v.versaoArquivo())
        .zeros(167, 5)
        .brancos(172, 20)
        .brancos(192, 20)
        .brancos(212, 29);
    if (!junta(h)) return R::falha(erro);

    RegistroFixo l(s("Header do lote"), 240, m_relogio);
    l.numerico(1, 3, s("Código do banco"), banco)
        .literal(4, QStringLiteral("0001"))
        .literal(8, QStringLiteral("1"))
        .literal(9, QStringLiteral("R"))
        .literal(10, QStringLiteral("01"))
        .brancos(12, 2)
        .numerico(14, 3, s("Versão do layout do lote"), v.versaoLote())
        .brancos(17, 1)
        .literal(18, tipoInscricaoCnab240(inscricao))
        .numerico(19, 15, s("CNPJ/CPF do beneficiário"), inscricao);
    v.identificacaoCedente(l, 34, c);
    l.alfa(74, 30, s("Nome do beneficiário"), TiraAcento(c.nome))
        .brancos(104, 40)
        .brancos(144, 40)
        .inteiro(184, 8, s("Número da remessa"), pedido.numeroRemessa)
        .dataDDMMAAAA(192, s("Data de gravação"), geracao.date())
        .zeros(200, 8)
        .brancos(208, 33);
    if (!junta(l)) return R::falha(erro);

    int sequencial = 0;
    for (const Titulo& t : pedido.titulos) {
        const Resultado<QString> numero = NossoNumeroBanco(m_regras, t, c);
        if (!numero) return R::falha(numero.erro());
        const QString movimento = v.codigoMovimento(t.ocorrencia);

        RegistroFixo p(s("Detalhe - Segmento P"), 240, m_relogio);
        inicioSegmentoCnab240(p, banco, ++sequencial, "P", movimento);
        v.contaCedente(p, 18, c);
        p.chave(38, 20, s("Nosso número"), v.campoNossoNumero(m_regras, *numero, t, c))
            .numerico(58, 1, s("Carteira"), v.codigoCarteira(t, c))
            .numerico(59, 1, s("Forma de cadastramento"), v.formaCadastramento(c))
            .chave(60, 1, s("Tipo de documento"), v.tipoDocumento())
            .numerico(61, 1, s("Emissão do boleto"), v.emissaoBoleto())
            .chave(62, 1, s("Distribuição do boleto"), v.distribuicaoBoleto())
            .chave(63, 15, s("Número do documento"), t.numeroDocumento)
            .dataDDMMAAAA(78, s("Vencimento"), t.vencimento)
            .valor(86, 15, s("Valor do título"), t.valorDocumento)
            .zeros(101, 5)
            .brancos(106, 1)
            .numerico(107, 2, s("Espécie do título"), v.codigoEspecie(m_regras, t))
            .literal(109, t.aceite ? QStringLiteral("A") : QStringLiteral("N"))
            .dataDDMMAAAA(110, s("Data de emissão"), t.dataDocumento);
        v.jurosMora(p, 118, t);
        if (t.valorDesconto > Currency()) {
            p.literal(142, QStringLiteral("1"))
                .dataDDMMAAAA(143, s("Data do desconto"), t.dataDesconto.isValid() ? t.dataDesconto : t.vencimento)
                .valor(151, 15, s("Valor do desconto"), t.valorDesconto);
        } else {
            p.literal(142, QStringLiteral("0")).zeros(143, 8).zeros(151, 15);
        }
        p.zeros(166, 15).valor(181, 15, s("Valor do abatimento"), t.valorAbatimento)
            .chave(196, 25, s("Identificação do título na empresa"), v.identificacaoTitulo(t));
        if (t.dataProtesto.isValid()) {
            const int dias = diasProtestoCnab240(t);
            if (dias < 1)
                return R::falha(s("Arquivo não gerado: a data de protesto do título %1 (%2) não é posterior ao vencimento.")
                                    .arg(t.numeroDocumento, t.dataProtesto.toString(QStringLiteral("dd/MM/yyyy"))));
            p.literal(221, t.protestoDiasUteis ? QStringLiteral("2") : QStringLiteral("1"))
                .inteiro(222, 2, s("Prazo para protesto"), dias);
        } else {
            p.literal(221, QStringLiteral("3")).zeros(222, 2);
        }
        if (t.diasBaixa > 0)
            p.literal(224, QStringLiteral("1")).inteiro(225, 3, s("Prazo para baixa"), t.diasBaixa);
        else
            p.literal(224, QStringLiteral("2")).zeros(225, 3);
        p.literal(228, QStringLiteral("09")).zeros(230, 10).brancos(240, 1);
        if (!junta(p)) return R::falha(erro);

        const Sacado& sa = t.sacado;
        const QString inscricaoSacado = core::ApenasNumeros(sa.cpfCnpj);
        QString endereco = sa.endereco.logradouro.trimmed();
        if (!sa.endereco.numero.trimmed().isEmpty()) endereco += QStringLiteral(", ") + sa.endereco.numero.trimmed();
        if (!sa.endereco.complemento.trimmed().isEmpty()) endereco += QLatin1Char(' ') + sa.endereco.complemento.trimmed();
        RegistroFixo q(s("Detalhe - Segmento Q"), 240, m_relogio);
        inicioSegmentoCnab240(q, banco, ++sequencial, "Q", movimento);
        q.literal(18, sa.tipo == TipoSacado::PessoaFisica ? QStringLiteral("1") : QStringLiteral("2"))
            .numerico(19, 15, s("CPF/CNPJ do pagador"), inscricaoSacado)
            .alfa(34, 40, s("Nome do pagador"), TiraAcento(sa.nome))
            .alfa(74, 40, s("Endereço do pagador"), TiraAcento(endereco))
            .alfa(114, 15, s("Bairro do pagador"), TiraAcento(sa.endereco.bairro))
            .numerico(129, 8, s("CEP do pagador"), core::ApenasNumeros(sa.endereco.cep))
            .alfa(137, 15, s("Cidade do pagador"), TiraAcento(sa.endereco.cidade))
            .alfa(152, 2, s("UF do pagador"), TiraAcento(sa.endereco.uf))
            .literal(154, QStringLiteral("0"))
            .zeros(155, 15)
            .brancos(170, 40)
            .zeros(210, 3)
            .brancos(213, 20)
            .brancos(233, 8);
        if (!junta(q)) return R::falha(erro);

        const bool multa = t.percentualMulta > Currency();
        const bool desconto2 = t.valorDesconto2 > Currency();
        if (multa || desconto2) {
            RegistroFixo rr(s("Detalhe - Segmento R"), 240, m_relogio);
            inicioSegmentoCnab240(rr, banco, ++sequencial, "R", movimento);
            if (desconto2)
                rr.literal(18, QStringLiteral("1"))
                    .dataDDMMAAAA(19, s("Data do segundo desconto"), t.dataDesconto2.isValid() ? t.dataDesconto2 : t.vencimento)
                    .valor(27, 15, s("Valor do segundo desconto"), t.valorDesconto2);
            else
                rr.literal(18, QStringLiteral("0")).zeros(19, 8).zeros(27, 15);
            rr.literal(42, QStringLiteral("0")).zeros(43, 8).zeros(51, 15);
            if (multa)
                rr.literal(66, QStringLiteral("2"))
                    .dataDDMMAAAA(67, s("Data da multa"), t.vencimento.addDays(1))
                    .valor(75, 15, s("Percentual de multa"), t.percentualMulta);
            else
                rr.literal(66, QStringLiteral("0")).zeros(67, 8).zeros(75, 15);
            rr.brancos(90, 10)
                .alfa(100, 40, s("Mensagem 3"), TiraAcento(t.mensagens.value(0)))
                .alfa(140, 40, s("Mensagem 4"), TiraAcento(t.mensagens.value(1)))
                .brancos(180, 20)
                .zeros(200, 8)
                .zeros(208, 3)
                .zeros(211, 5)
                .brancos(216, 1)
                .zeros(217, 12)
                .brancos(229, 1)
                .brancos(230, 1)
                .zeros(231, 1)
                .brancos(232, 9);
            if (!junta(rr)) return R::falha(erro);
        }
    }

    // The batch counts its header, its details and its trailer; the file
    // every record.
    RegistroFixo tl(s("Trailer do lote"), 240, m_relogio);
    tl.numerico(1, 3, s("Código do banco"), banco)
        .literal(4, QStringLiteral("0001"))
        .literal(8, QStringLiteral("5"))
        .brancos(9, 9)
        .inteiro(18, 6, s("Quantidade de registros do lote"), sequencial + 2)
        .zeros(24, 92)
        .brancos(116, 8)
        .brancos(124, 117);
    if (!junta(tl)) return R::falha(erro);

    RegistroFixo ta(s("Trailer do arquivo"), 240, m_relogio);
    ta.numerico(1, 3, s("Código do banco"), banco)
        .literal(4, QStringLiteral("9999"))
        .literal(8, QStringLiteral("9"))
        .brancos(9, 9)
        .inteiro(18, 6, s("Quantidade de lotes"), 1)
        .inteiro(24, 6, s("Quantidade de registros do arquivo"), linhas.size() + 1)
        .zeros(30, 6)
        .brancos(36, 205);
    if (!junta(ta)) return R::falha(erro);
    return linhas;
}

// --- return ------------------------------------------------------------------------

RetornoCnab240::RetornoCnab240(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab240> variante)
    : m_regras(regras), m_variante(std::move(variante))
{
}

Resultado<Retorno> RetornoCnab240::le(const QStringList& linhas) const
{
    using R = Resultado<Retorno>;
    if (linhas.isEmpty()) return R::falha(s("O arquivo de retorno está vazio."));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() != 240)
            return R::falha(s("O arquivo não é um retorno CNAB 240: a linha %1 tem %2 posições em vez de 240.")
                                .arg(i + 1)
                                .arg(linhas[i].size()));

    const LeituraRegistro h(linhas.first());
    if (h.bruto(8, 1) != QLatin1String("0") || h.bruto(143, 1) != QLatin1String("2"))
        return R::falha(s("O arquivo não é um retorno de cobrança CNAB 240: a primeira linha não é o header de um arquivo de retorno."));
    const int banco = int(h.inteiro(1, 3));
    if (banco != m_regras.numero())
        return R::falha(s("O arquivo de retorno é do banco %1, não do banco %2 (%3) da conta.")
                            .arg(h.bruto(1, 3), m_regras.numeroTexto(), m_regras.nome()));

    const VarianteCnab240& v = *m_variante;
    Retorno retorno;
    retorno.layout = LayoutArquivo::Cnab240;
    retorno.banco = banco;
    const QString inscricao = h.texto(19, 14);
    retorno.cpfCnpjCedente = h.bruto(18, 1) == QLatin1String("1") ? inscricao.right(11) : inscricao;
    v.leIdentificacaoCedente(h, 33, retorno);
    retorno.nomeCedente = h.texto(73, 30);
    retorno.dataGeracao = h.dataDDMMAAAA(144);
    retorno.numeroArquivo = h.inteiro(158, 6);

    TituloRetorno* atual = nullptr;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const LeituraRegistro d(linhas[i]);
        if (d.bruto(1, 3) != h.bruto(1, 3))
            return R::falha(s("O arquivo de retorno mistura bancos: a linha %1 é do banco %2.").arg(i + 1).arg(d.bruto(1, 3)));
        if (d.bruto(8, 1) != QLatin1String("3")) {
            atual = nullptr;
            continue;
        }
        const QString segmento = d.bruto(14, 1);
        if (segmento == QLatin1String("T")) {
            TituloRetorno t;
            t.codigoOcorrencia = d.bruto(16, 2);
            t.descricaoOcorrencia = DescricaoOcorrenciaCnab240(t.codigoOcorrencia);
            t.classe = v.classifica(banco, t.codigoOcorrencia);
            t.nossoNumeroArquivo = d.texto(38, 20);
            t.carteira = d.texto(58, 1);
            t.nossoNumero = v.nossoNumeroDoCampo(m_regras, d.bruto(38, 20), retorno);
            t.numeroDocumento = d.texto(59, 15);
            t.vencimento = d.dataDDMMAAAA(74);
            t.valorDocumento = d.valor(82, 15);
            t.seuNumero = d.texto(106, 25);
            t.cpfCnpjSacado = d.texto(134, 15);
            t.nomeSacado = d.texto(149, 40);
            t.valorTarifa = d.valor(199, 15);
            for (int p = 214; p < 224; p += 2) {
                const QString m = d.texto(p, 2);
                if (m.isEmpty() || m == QLatin1String("00")) continue;
                t.codigosMotivo << m;
                if (t.classe == ClasseOcorrencia::Rejeitado) t.motivos << DescricaoMotivoRejeicaoCnab240(m);
            }
            retorno.titulos << t;
            atual = &retorno.titulos.last();
        } else if (segmento == QLatin1String("U")) {
            if (!atual)
                return R::falha(s("O arquivo de retorno tem o segmento U da linha %1 sem o segmento T do título.").arg(i + 1));
            atual->valorJuros = d.valor(18, 15);
            atual->valorDesconto = d.valor(33, 15);
            atual->valorAbatimento = d.valor(48, 15);
            atual->valorIof = d.valor(63, 15);
            atual->valorPago = d.valor(78, 15);
            atual->valorLiquido = d.valor(93, 15);
            atual->outrasDespesas = d.valor(108, 15);
            atual->outrosCreditos = d.valor(123, 15);
            atual->dataOcorrencia = d.dataDDMMAAAA(138);
            atual->dataCredito = d.dataDDMMAAAA(146);
            atual = nullptr;
        }
    }
    return retorno;
}

} // namespace lavrix::bankslips
