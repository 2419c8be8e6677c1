#include "bankslips/rules/impressaoboleto.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::bankslips {

namespace {
using text::s;
} // namespace

QString MensagemSemIdBoleto() { return s("Não foi possível identificar o ID do(s) boleto(s) !"); }

QString MensagemNenhumBoletoImpressao() { return s("Não foi encontrado nenhum boleto com situação \"Aberto\" para imprimir."); }

QString MarcaSituacaoBoleto(int situacao)
{
    if (situacao == BoletoCancelado) return s(" ( ** BOLETO CANCELADO ** ) ");
    if (situacao == BoletoQuitado) return s(" ( ** BOLETO QUITADO ** ) ");
    return QString();
}

QString DocumentoSacadoImpresso(const QString& cpfCnpj, const QString& codigoPrConta)
{
    const QString t = cpfCnpj.trimmed();
    if (!codigoPrConta.trimmed().isEmpty() && t.size() != 11 && t.size() != 14 && t.startsWith(s("0000"))) {
        const QString resto = t.mid(4);
        if (core::VerificaCPF(resto)) return core::FormataCPFCNPJ(core::ApenasNumeros(resto));
    }
    return core::FormataCPFCNPJ(core::ApenasNumeros(t));
}

Cedente CedenteDaUnidade(const Cedente& conta, const QString& unidade, const QHash<QString, UnidadeCedente>& unidades)
{
    const QString codigo = unidade.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return conta;
    const auto u = unidades.constFind(codigo);
    if (u == unidades.constEnd()) return conta;
    Cedente c = conta;
    c.nome = u->razao;
    c.cpfCnpj = core::ApenasNumeros(u->cnpj);
    c.endereco.logradouro = u->endereco;
    c.endereco.numero = u->numero;
    c.endereco.complemento = u->complemento;
    c.endereco.bairro = u->bairro;
    c.endereco.cidade = u->cidade;
    c.endereco.uf = u->uf;
    c.endereco.cep = core::ApenasNumeros(u->cep);
    return c;
}

Titulo TituloDoBoleto(const BoletoImpresso& b)
{
    Titulo t;
    t.vencimento = b.vencimento.date();
    t.dataDocumento = b.emissao.date();
    t.dataProcessamento = b.emissao.date();
    t.numeroDocumento = b.numDoc;
    t.especie = b.especieDoc;
    t.aceite = b.aceite.toUpper() == QLatin1String("SIM");
    t.carteira = b.carteira;
    t.nossoNumero = b.nossoNumero;
    t.valorDocumento = b.valorLiquido.rounded(2);
    t.modoJuros = ModoJurosDoCodigo(b.codigoMora);
    t.valorJuros = b.valorJuros.rounded(2);
    t.valorDesconto = b.valorDesconto.rounded(2);
    t.valorAbatimento = b.valorAbatimento.rounded(2);
    t.ocorrencia = OcorrenciaTitulo::Registro;
    t.sacado.nome = b.nomeSacado;
    t.sacado.cpfCnpj = DocumentoSacadoImpresso(b.cpfCnpjSacado, b.codigoPrConta);
    t.sacado.tipo = TipoSacadoDe(t.sacado.cpfCnpj);
    t.sacado.endereco.logradouro = b.enderecoSacado;
    t.sacado.endereco.numero = b.numeroSacado;
    t.sacado.endereco.complemento = b.complementoSacado;
    t.sacado.endereco.bairro = b.bairroSacado;
    t.sacado.endereco.cidade = b.cidadeSacado;
    t.sacado.endereco.uf = b.ufSacado;
    t.sacado.endereco.cep = b.cepSacado;
    QString instrucao = b.instrucao;
    instrucao.replace(s("\r\n"), s("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString marca = MarcaSituacaoBoleto(b.situacao);
    t.mensagens = (instrucao + marca).split(QLatin1Char('\n'));
    while (!t.mensagens.isEmpty() && t.mensagens.last().trimmed().isEmpty()) t.mensagens.removeLast();
    t.localPagamento = b.localPagto + marca;
    return t;
}

Resultado<QList<FichaBoleto>> MontaFichasBoletos(const ConfiguracaoBoleto& c, const QList<BoletoImpresso>& boletos,
                                                 const QHash<QString, UnidadeCedente>& unidades)
{
    using R = Resultado<QList<FichaBoleto>>;
    if (!c.regras) return R::falha(s("Banco não encontrado para integração !"));
    QList<FichaBoleto> r;
    r.reserve(boletos.size());
    for (const BoletoImpresso& b : boletos) {
        FichaBoleto f;
        f.codigo = b.codigo;
        f.titulo = TituloDoBoleto(b);
        f.cedente = CedenteDaUnidade(c.cedente, b.unidade, unidades);
        Resultado<CodigoBarrasBoleto> codigo = MontaCodigoBarras(*c.regras, f.titulo, f.cedente);
        if (!codigo) return R::falha(s("Boleto ") + QString::number(b.codigo) + s(": ") + codigo.erro());
        f.codigo44 = std::move(codigo.valor());
        r.append(std::move(f));
    }
    return r;
}

QString NomeArquivoBoletos(int quantidade, const QDate& vencimento, const QDateTime& agora)
{
    if (quantidade == 1)
        return s("Boleto-Vencimento-") + vencimento.toString(s("dd-MM-yyyy")) + QLatin1Char('_') + agora.toString(s("hhmmss"))
               + s(".PDF");
    return s("Boleto") + agora.toString(s("ddMMyyyyhhmmss")) + s(".PDF");
}

QString CaminhoSemSobrescrever(const QString& pasta, const QString& nome)
{
    const QDir d(pasta);
    QString caminho = d.filePath(nome);
    const QFileInfo fi(nome);
    for (int n = 2; QFileInfo::exists(caminho); ++n)
        caminho = d.filePath(fi.completeBaseName() + s(" (") + QString::number(n) + s(").") + fi.suffix());
    return caminho;
}

QString CodigoBancoImpresso(int numero)
{
    // Modulo 11 of weights 2 to 9 from the right; Caixa's code prints 0
    // where the rule gives 10.
    const QString t = QString::number(numero).rightJustified(3, QLatin1Char('0'));
    int soma = 0;
    for (int i = 0; i < t.size(); ++i) soma += t.at(t.size() - 1 - i).digitValue() * (2 + i % 8);
    const int d = 11 - soma % 11;
    QString digito;
    if (numero == 104 || d == 11) digito = s("0");
    else if (d == 10) digito = s("X");
    else digito = QString::number(d);
    return t + QLatin1Char('-') + digito;
}

FichaBoleto FichaBoletoTeste(const ConfiguracaoBoleto& c, const QDate& hoje, QString* erro)
{
    FichaBoleto f;
    Titulo& t = f.titulo;
    t.vencimento = hoje.addDays(10);
    t.dataDocumento = hoje;
    t.dataProcessamento = hoje;
    t.numeroDocumento = s("TESTE");
    t.especie = c.conta.especieTitulo.left(2).trimmed().isEmpty() ? s("DM") : c.conta.especieTitulo.left(2).trimmed();
    t.carteira = c.cedente.carteira;
    t.nossoNumero = s("1");
    t.valorDocumento = Currency::fromRaw(Currency::Scale);
    t.mensagens = {s("BOLETO DE TESTE - NÃO RECEBER")};
    t.localPagamento = s("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    t.sacado.nome = s("PAGADOR TESTE");
    t.sacado.cpfCnpj = s("111.444.777-35");
    t.sacado.tipo = TipoSacado::PessoaFisica;
    t.sacado.endereco.logradouro = s("RUA TESTE");
    t.sacado.endereco.numero = s("1");
    t.sacado.endereco.cidade = s("CIDADE TESTE");
    t.sacado.endereco.uf = s("MG");
    t.sacado.endereco.cep = s("31000000");
    f.cedente = c.cedente;
    if (c.regras) {
        Resultado<CodigoBarrasBoleto> codigo = MontaCodigoBarras(*c.regras, t, f.cedente);
        if (codigo) f.codigo44 = std::move(codigo.valor());
        else if (erro) *erro = codigo.erro();
    } else if (erro) {
        *erro = s("Banco não encontrado para integração !");
    }
    return f;
}

} // namespace lavrix::bankslips
