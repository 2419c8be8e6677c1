#include "bankslips/rules/arquivos/cobrancacnab400.h"

#include "bankslips/rules/codigobarrasboleto.h"

namespace lavrix::bankslips {

namespace cnab400 {
namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace
} // namespace cnab400

bool SaidaCnab400::junta(RegistroFixo& registro)
{
    if (!m_erro.isEmpty()) return false;
    registro.sequencial(395, 6, m_linhas.size() + 1);
    const Resultado<QString> linha = registro.monta();
    if (!linha) return recusa(linha.erro());
    m_linhas << *linha;
    return true;
}

bool SaidaCnab400::recusa(const QString& erro)
{
    if (m_erro.isEmpty()) m_erro = erro;
    return false;
}

void VarianteCnab400::trailer(RegistroFixo& r, const PedidoRemessa&, int) const
{
    r.literal(1, QStringLiteral("9")).brancos(2, 393);
}

namespace cnab400 {

QString tipoInscricao(const QString& cpfCnpj)
{
    return TipoSacadoDe(cpfCnpj) == TipoSacado::PessoaFisica ? QStringLiteral("01") : QStringLiteral("02");
}

int diasProtesto(const Titulo& t)
{
    if (!t.dataProtesto.isValid() || !t.vencimento.isValid()) return 0;
    if (!t.protestoDiasUteis) return int(qMax<qint64>(0, t.vencimento.daysTo(t.dataProtesto)));
    int dias = 0;
    for (QDate d = t.vencimento.addDays(1); d <= t.dataProtesto; d = d.addDays(1))
        if (d.dayOfWeek() <= 5) ++dias;
    return dias;
}

QString enderecoCompleto(const Endereco& e)
{
    QString texto = e.logradouro.trimmed();
    if (!e.numero.trimmed().isEmpty()) texto += QStringLiteral(", ") + e.numero.trimmed();
    if (!e.complemento.trimmed().isEmpty()) texto += QLatin1Char(' ') + e.complemento.trimmed();
    return texto;
}

void leValoresPadrao(const LeituraRegistro& d, TituloRetorno& t)
{
    t.dataOcorrencia = d.dataDDMMAA(111);
    t.vencimento = d.dataDDMMAA(147);
    t.valorDocumento = d.valor(153, 13);
    t.valorTarifa = d.valor(176, 13);
    t.outrasDespesas = d.valor(189, 13);
    t.valorIof = d.valor(215, 13);
    t.valorAbatimento = d.valor(228, 13);
    t.valorDesconto = d.valor(241, 13);
    t.valorPago = d.valor(254, 13);
    t.valorJuros = d.valor(267, 13);
    t.outrosCreditos = d.valor(280, 13);
    t.dataCredito = d.dataDDMMAA(296);
    if (t.valorPago > Currency()) t.valorLiquido = t.valorPago - t.valorTarifa;
}

Currency jurosPorDia(const Titulo& t)
{
    if (t.valorJuros <= Currency()) return Currency();
    if (t.modoJuros == ModoJuros::ValorDiario) return t.valorJuros;
    if (t.modoJuros == ModoJuros::Isento) return Currency();
    const __int128 centavos = detail::divideRounded(__int128(t.valorJuros.raw()) * t.valorDocumento.raw(),
                                                    __int128(Currency::Scale) * Currency::Scale * 30,
                                                    Rounding::HalfAwayFromZero);
    return Currency::fromRaw(std::int64_t(centavos) * (Currency::Scale / 100));
}

void leMotivos(const LeituraRegistro& d, int posicao, int quantos, int largura,
               const std::function<QString(const QString&)>& descricao, TituloRetorno& t)
{
    for (int i = 0; i < quantos; ++i) {
        const QString m = d.texto(posicao + i * largura, largura);
        if (m.isEmpty() || m.count(QLatin1Char('0')) == m.size()) continue;
        t.codigosMotivo << m;
        if (t.classe == ClasseOcorrencia::Rejeitado) t.motivos << descricao(m);
    }
}

QString zerosEsquerda(const QString& texto, int largura) { return texto.trimmed().rightJustified(largura, QLatin1Char('0')); }

QString semZerosEsquerda(const QString& numero)
{
    const QString t = numero.trimmed();
    qsizetype i = 0;
    while (i < t.size() - 1 && t[i] == QLatin1Char('0')) ++i;
    return t.mid(i);
}

} // namespace cnab400

// --- remittance ----------------------------------------------------------------------

RemessaCnab400::RemessaCnab400(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab400> variante,
                               const core::Clock& relogio)
    : m_regras(regras), m_variante(std::move(variante)), m_relogio(relogio)
{
}

QString RemessaCnab400::nomeArquivo(const PedidoRemessa& pedido) const { return m_variante->nomeArquivo(m_regras, pedido); }

Resultado<QStringList> RemessaCnab400::registros(const PedidoRemessa& pedido) const
{
    using R = Resultado<QStringList>;
    if (pedido.titulos.isEmpty()) return R::falha(cnab400::s("Arquivo não gerado: a remessa não tem títulos."));
    const QDateTime geracao = pedido.geracao.isValid() ? pedido.geracao : m_relogio.now();

    SaidaCnab400 saida(m_relogio);
    RegistroFixo h = saida.novo(cnab400::s("Header do arquivo"));
    m_variante->header(h, m_regras, pedido, geracao.date());
    if (!saida.junta(h)) return R::falha(saida.erro());

    for (const Titulo& t : pedido.titulos) {
        const Resultado<QString> numero = NossoNumeroBanco(m_regras, t, pedido.cedente);
        if (!numero) return R::falha(numero.erro());
        if (!m_variante->detalhes(saida, m_regras, pedido, t, *numero))
            return R::falha(saida.erro().isEmpty() ? cnab400::s("Arquivo não gerado: o título %1 foi recusado.").arg(t.numeroDocumento)
                                                   : saida.erro());
    }

    RegistroFixo tr = saida.novo(cnab400::s("Trailer do arquivo"));
    m_variante->trailer(tr, pedido, saida.registros() + 1);
    if (!saida.junta(tr)) return R::falha(saida.erro());
    return saida.linhas();
}

// --- return --------------------------------------------------------------------------

RetornoCnab400::RetornoCnab400(const RegrasBanco& regras, std::shared_ptr<const VarianteCnab400> variante)
    : m_regras(regras), m_variante(std::move(variante))
{
}

Resultado<Retorno> RetornoCnab400::le(const QStringList& linhas) const
{
    using R = Resultado<Retorno>;
    if (linhas.isEmpty()) return R::falha(cnab400::s("O arquivo de retorno está vazio."));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() != 400)
            return R::falha(cnab400::s("O arquivo não é um retorno CNAB 400: a linha %1 tem %2 posições em vez de 400.")
                                .arg(i + 1)
                                .arg(linhas[i].size()));
    const LeituraRegistro h(linhas.first());
    if (h.bruto(1, 9) != QLatin1String("02RETORNO"))
        return R::falha(cnab400::s("O arquivo não é um retorno de cobrança CNAB 400: a primeira linha não é o header de um arquivo de retorno."));
    if (h.inteiro(77, 3) != m_regras.numero())
        return R::falha(cnab400::s("O arquivo de retorno é do banco %1, não do banco %2 (%3) da conta.")
                            .arg(h.bruto(77, 3), m_regras.numeroTexto(), m_regras.nome()));

    Retorno retorno;
    retorno.layout = LayoutArquivo::Cnab400;
    retorno.banco = m_regras.numero();
    m_variante->leHeader(h, retorno);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const LeituraRegistro d(linhas[i]);
        if (d.bruto(1, 1) == QLatin1String("9")) break;
        TituloRetorno t;
        if (m_variante->leDetalhe(d, m_regras, retorno, t)) retorno.titulos << t;
    }
    return retorno;
}

} // namespace lavrix::bankslips
