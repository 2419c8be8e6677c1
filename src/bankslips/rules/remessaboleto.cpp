#include "bankslips/rules/remessaboleto.h"

#include "bankslips/record/boleto.h"
#include "bankslips/rules/arquivos/arquivobanco.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/texto.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>

namespace lavrix::bankslips {

namespace remessaboleto {
using text::s;

// The folder as stored and shown: native separators, none at the end.
QString pastaSemSeparador(const QString& pasta)
{
    QString p = QDir::toNativeSeparators(QDir::cleanPath(pasta.trimmed()));
    while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))) p.chop(1);
    return p;
}

QStringList linhasDoTexto(const QString& texto)
{
    QString t = texto;
    t.replace(s("\r\n"), s("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    return linhas;
}

// The title the writer refused, tried alone, with its slip named.
QString recusaComBoleto(const RemessaBanco& remessa, PedidoRemessa pedido, const QString& erro)
{
    const QList<Titulo> titulos = pedido.titulos;
    for (const Titulo& t : titulos) {
        pedido.titulos = {t};
        const Resultado<QStringList> r = remessa.registros(pedido);
        if (r) continue;
        QString motivo = r.erro();
        const QString prefixo = s("Arquivo não gerado: ");
        if (motivo.startsWith(prefixo)) motivo = motivo.mid(prefixo.size());
        return prefixo + s("boleto ID %1 (nosso número %2): %3").arg(t.numeroDocumento, t.nossoNumero, motivo);
    }
    return erro;
}

// Removes the temporary file unless it took the bank's name.
class ArquivoTemporario {
public:
    explicit ArquivoTemporario(QString caminho) : m_caminho(std::move(caminho)) {}
    ~ArquivoTemporario()
    {
        if (!m_caminho.isEmpty()) QFile::remove(m_caminho);
    }
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const QString& caminho() const { return m_caminho; }
    void entregue() { m_caminho.clear(); }

private:
    QString m_caminho;
};
} // namespace remessaboleto

using text::s;

QString RotuloOperacaoRemessa(OperacaoRemessa operacao) { return NomesOperacaoRemessa().value(int(operacao)); }

int ImagemOperacaoRemessa(OperacaoRemessa operacao)
{
    switch (operacao) {
    case OperacaoRemessa::Cancelamento: return 1;
    case OperacaoRemessa::AlteracaoVencimento: return 2;
    case OperacaoRemessa::Remessa: break;
    }
    return 0;
}

OperacaoRemessa OperacaoDoBoleto(int situacao, bool vencimentoAlterado)
{
    if (situacao == BoletoCancelado) return OperacaoRemessa::Cancelamento;
    return vencimentoAlterado ? OperacaoRemessa::AlteracaoVencimento : OperacaoRemessa::Remessa;
}

QString MensagemNumeroRemessaNaoConfigurado() { return s("Número da remessa não configurado no cadastro de banco !"); }

QString MensagemPastaRemessaNaoExiste() { return s("Diretório onde será salvo o arquivo não existe !"); }

Resultado<ConfiguracaoBoleto> ConfigBoletoRemessa(db::Database& db, const QString& conta, ConfiguracaoBoleto c)
{
    using R = Resultado<ConfiguracaoBoleto>;
    const std::optional<ContaRemessa> cr = LeContaRemessa(db, conta);
    if (!cr) return R::falha(s("Cadastro da conta bancária não encontrado no banco de dados !"));
    Cedente& ced = c.cedente;
    ced.nome.clear();
    ced.cpfCnpj.clear();
    ced.agencia = cr->agencia;
    ced.digitoAgencia = DigitoCedente(cr->agenciaDv, cr->numeroBanco);
    ced.conta = cr->conta;
    ced.digitoConta = DigitoCedente(cr->contaDv, cr->numeroBanco);
    ced.codigoCedente = cr->codigoCedente;
    ced.codigoTransmissao = cr->codTransmissao;
    ced.convenio = cr->convenio;
    ced.modalidade = cr->modalidade;
    ced.carteiraRegistrada = cr->cobrancaRegistrada;

    const std::optional<UnidadeRemessa> u = LeUnidadeRemessa(db, cr->unidade);
    if (!u) return R::falha(s("O cadastro da conta bancária não está associado em uma unidade !"));
    ced.nome = RemoveAcentos(u->razao);
    ced.cpfCnpj = core::ApenasNumeros(u->cnpj);
    ced.endereco.logradouro = RemoveAcentos(u->endereco);
    ced.endereco.numero = u->numero;
    ced.endereco.complemento = u->complemento;
    ced.endereco.bairro = RemoveAcentos(u->bairro);
    ced.endereco.cep = core::ApenasNumeros(u->cep);
    ced.endereco.cidade = RemoveAcentos(u->cidade);
    ced.endereco.uf = u->uf;
    return c;
}

Resultado<ListagemRemessa> ListaBoletosRemessa(db::Database& db, const QList<int>& boletos, const QString& conta,
                                               const QString& pastaPrograma)
{
    using R = Resultado<ListagemRemessa>;
    QList<BoletoRemessa> lidos = LeBoletosRemessa(db, boletos);
    if (!conta.trimmed().isEmpty())
        lidos.removeIf([&conta](const BoletoRemessa& b) { return b.conta != conta.trimmed(); });
    if (lidos.isEmpty()) return R::falha(s("Nenhum boleto em aberto ou cancelado foi selecionado para a remessa !"));

    ListagemRemessa l;
    l.conta = lidos.first().conta;
    l.textoConta = lidos.first().agencia + s(" - ") + lidos.first().contaCorrente;
    // One account per remittance: the first slip's, as the manager sends.
    lidos.removeIf([&l](const BoletoRemessa& b) { return b.conta != l.conta; });
    QList<int> ids;
    for (const BoletoRemessa& b : lidos) ids << b.codigo;
    const QHash<int, QDate> ultimos = VencimentosUltimaRemessa(db, ids);
    const QString formato = s("dd/MM/yyyy");
    for (const BoletoRemessa& b : lidos) {
        const auto it = ultimos.constFind(b.codigo);
        const bool alterado = it != ultimos.cend() && it->toString(formato) != b.vencimento.toString(formato);
        l.linhas << LinhaRemessa{b, OperacaoDoBoleto(b.situacao, alterado)};
    }

    Resultado<ConfiguracaoBoleto> c = ConfiguraBoletoBanco(db, l.conta, QString(), false, Cedente(), pastaPrograma);
    if (!c) return R::falha(c.erro());
    Resultado<ConfiguracaoBoleto> cr = ConfigBoletoRemessa(db, l.conta, std::move(c.valor()));
    if (!cr) return R::falha(cr.erro());
    l.configuracao = std::move(cr.valor());
    return l;
}

Resultado<Currency> LePercentualRemessa(const QString& texto, const QString& erro)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Currency();
    static const QRegularExpression numero(s("^(\\d+(,\\d*)?|,\\d+)$"));
    if (!numero.match(t).hasMatch()) return Resultado<Currency>::falha(erro);
    const std::optional<Currency> v = Currency::parse(t);
    if (!v) return Resultado<Currency>::falha(erro);
    return *v;
}

QString FormataPercentualRemessa(const QString& texto)
{
    const Resultado<Currency> v = LePercentualRemessa(texto, QString());
    return (v ? *v : Currency()).toBr(4).remove(QLatin1Char('.'));
}

Resultado<TaxasRemessa> ConfereGeracaoRemessa(const QString& pasta, const QString& juros, const QString& multa)
{
    using R = Resultado<TaxasRemessa>;
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta.trimmed()).isDir()) return R::falha(MensagemPastaRemessaNaoExiste());
    const Resultado<Currency> j = LePercentualRemessa(
        juros, s("Formato inválido no percentual de juros. Informe apenas números e a vírgula decimal se necessário."));
    if (!j) return R::falha(j.erro());
    const Resultado<Currency> m = LePercentualRemessa(
        multa, s("Formato inválido no percentual de multa. Informe apenas números e a vírgula decimal se necessário."));
    if (!m) return R::falha(m.erro());
    return TaxasRemessa{*j, *m};
}

Currency JurosTituloRemessa(double taxaBoleto, Currency taxaDigitada, Currency valorDocumento, const RegrasBanco& regras,
                            LayoutArquivo layout)
{
    const Currency taxa = taxaBoleto > 0 ? Currency::fromDouble(taxaBoleto) : taxaDigitada;
    if (taxa <= Currency()) return Currency();
    return regras.jurosRemessa(taxa, valorDocumento, layout);
}

Currency MultaTituloRemessa(double multaBoleto, Currency multaDigitada)
{
    Currency multa = multaBoleto > 0 ? Currency::fromDouble(multaBoleto) : Currency();
    if (multaDigitada > Currency()) multa = multaDigitada.rounded(2);
    return multa;
}

QString CpfCnpjSacadoRemessa(const QString& cpfCnpj, const QString& codigoPrConta)
{
    if (!codigoPrConta.trimmed().isEmpty() && cpfCnpj.startsWith(s("0000")) && core::VerificaCPF(cpfCnpj.mid(4)))
        return cpfCnpj.mid(4);
    return cpfCnpj;
}

Titulo TituloRemessa(const BoletoRemessa& b, const ContaRemessa& conta, OcorrenciaTitulo ocorrencia, const TaxasRemessa& taxas,
                     const RegrasBanco& regras, LayoutArquivo layout, const QDate& hoje)
{
    Titulo t;
    t.ocorrencia = ocorrencia;
    t.localPagamento = RemoveAcentos(b.localPagto);
    t.vencimento = b.vencimento;
    t.dataDocumento = b.emissao;
    t.numeroDocumento = QString::number(b.codigo);
    t.seuNumero = t.numeroDocumento;
    t.especie = b.especieDoc;
    t.diasBaixa = conta.diasBaixa;
    if (b.protesto.isValid() && b.protesto > QDate(1899, 12, 30)) {
        t.dataProtesto = b.protesto;
        t.protestoDiasUteis = conta.protestarDiasTipo == 1;
    }
    t.aceite = b.aceite.trimmed().toUpper() != QLatin1String("NAO");
    t.dataProcessamento = hoje;
    t.carteira = b.carteira;
    t.nossoNumero = b.nossoNumero;
    t.valorDocumento = b.valorLiquido.rounded(2);
    t.modoJuros = ModoJurosDoCodigo(b.codigoMora);
    t.valorJuros = JurosTituloRemessa(b.percJurosDia, taxas.jurosDia, t.valorDocumento, regras, layout);
    t.percentualMulta = MultaTituloRemessa(b.percMulta, taxas.multa);

    t.sacado.nome = RemoveAcentos(b.nomeSacado);
    t.sacado.cpfCnpj = CpfCnpjSacadoRemessa(b.cpfCnpjSacado, b.codigoPrConta);
    t.sacado.tipo = TipoSacadoDe(t.sacado.cpfCnpj);
    t.sacado.endereco.logradouro = RemoveAcentos(b.endereco);
    t.sacado.endereco.numero = RemoveAcentos(b.numero);
    t.sacado.endereco.complemento = RemoveAcentos(b.complemento);
    t.sacado.endereco.bairro = RemoveAcentos(b.bairro);
    t.sacado.endereco.cidade = RemoveAcentos(b.cidade);
    t.sacado.endereco.uf = b.uf;
    t.sacado.endereco.cep = core::ApenasNumeros(b.cep);

    t.instrucao1 = b.codInstrucao1.isEmpty() ? conta.codInstrucao1 : b.codInstrucao1;
    t.instrucao2 = b.codInstrucao2.isEmpty() ? conta.codInstrucao2 : b.codInstrucao2;
    t.mensagens = remessaboleto::linhasDoTexto(RemoveAcentos(b.instrucao));
    if (regras.numero() == 748) {
        t.parcela = 1;
        t.totalParcelas = 1;
    }
    return t;
}

QString TituloAlteracaoVencimento() { return s("Alteração de vencimento"); }

QString PerguntaAlteracaoVencimento(const BoletoRemessa& b)
{
    return s("Foi identificado uma alteração no vencimento do boleto \n") + s("ID : ") + QString::number(b.codigo) + s("\n")
           + s("Vencimento : ") + b.vencimento.toString(s("dd/MM/yyyy")) + s("\n") + s("Valor : ") + b.valorLiquido.toBr(2)
           + s("\n\n") + s("Deseja enviar a remessa como alteração de vencimento deste boleto para o banco ?");
}

TitulosRemessa MontaTitulosRemessa(db::Database& db, const ConfiguracaoBoleto& c, const QList<EscolhaRemessa>& escolhas,
                                   const TaxasRemessa& taxas, const std::function<bool(const BoletoRemessa&)>& confirma,
                                   const core::Clock& relogio)
{
    TitulosRemessa r;
    QList<int> marcados;
    for (const EscolhaRemessa& e : escolhas)
        if (e.marcado) marcados << e.boleto;
    // Read afresh: the slips as they are now, and whether each was ever sent.
    QHash<int, BoletoRemessa> boletos;
    for (BoletoRemessa& b : LeBoletosRemessa(db, marcados)) boletos.insert(b.codigo, std::move(b));
    const QHash<int, QDate> enviados = VencimentosUltimaRemessa(db, marcados);
    const std::optional<ContaRemessa> conta = LeContaRemessa(db, c.conta.codigo);
    const ContaRemessa contaLida = conta.value_or(ContaRemessa());
    const QDate hoje = relogio.now().date();

    for (const EscolhaRemessa& e : escolhas) {
        if (!e.marcado) continue;
        const auto it = boletos.constFind(e.boleto);
        if (it == boletos.cend()) continue;
        const BoletoRemessa& b = *it;
        if (b.situacao == BoletoCancelado && !enviados.contains(b.codigo)) {
            r.desmarcados << b.codigo;
            continue;
        }
        OcorrenciaTitulo ocorrencia = OcorrenciaTitulo::Registro;
        if (b.situacao == BoletoCancelado) ocorrencia = OcorrenciaTitulo::PedidoBaixa;
        else if (e.operacao == OperacaoRemessa::AlteracaoVencimento && confirma && confirma(b))
            ocorrencia = OcorrenciaTitulo::AlteracaoVencimento;
        const Titulo t = TituloRemessa(b, contaLida, ocorrencia, taxas, *c.regras, c.layoutRemessa, hoje);
        r.titulos << t;
        r.enviados << BoletoEnviado{b.codigo, t.vencimento, t.valorDocumento};
    }
    return r;
}

Resultado<RemessaGerada> GravaRemessaBoletos(db::Database& db, const ConfiguracaoBoleto& c, const TitulosRemessa& titulos,
                                             const PedidoGravacaoRemessa& pedido, const core::Clock& relogio)
{
    using R = Resultado<RemessaGerada>;
    if (titulos.titulos.isEmpty()) return R::falha(s("Nenhum boleto selecionado para a remessa."));
    if (pedido.pasta.trimmed().isEmpty() || !QFileInfo(pedido.pasta.trimmed()).isDir())
        return R::falha(MensagemPastaRemessaNaoExiste());
    if (!c.regras) return R::falha(s("Banco não encontrado para integração !"));
    const std::unique_ptr<RemessaBanco> remessa = c.regras->remessa(c.layoutRemessa);
    if (!remessa)
        return R::falha(s("O banco %1 (%2) não tem arquivo de remessa %3 nesta versão do Lavrix.")
                            .arg(c.regras->numeroTexto(), c.regras->nome(),
                                 c.layoutRemessa == LayoutArquivo::Cnab240 ? s("CNAB 240") : s("CNAB 400")));
    const int tamanho = c.layoutRemessa == LayoutArquivo::Cnab240 ? 240 : 400;
    const QString pasta = remessaboleto::pastaSemSeparador(pedido.pasta);

    db::Transaction transacao(db);
    const std::optional<RemessaNumerada> numerada =
        GeraNumeroRemessa(db, pedido.conta, QString(), pedido.quantidade, pedido.total, pedido.usuario);
    if (!numerada) return R::falha(MensagemNumeroRemessaNaoConfigurado());

    PedidoRemessa p;
    p.layout = c.layoutRemessa;
    p.cedente = c.cedente;
    p.titulos = titulos.titulos;
    p.numeroRemessa = numerada->numero;
    p.geracao = relogio.now();
    const QString nome = remessa->nomeArquivo(p);
    if (nome.isEmpty() || QFileInfo(nome).fileName() != nome || nome.contains(QLatin1Char('\\')))
        return R::falha(s("Arquivo não gerado: o nome de arquivo \"%1\" do banco não é válido.").arg(nome));
    const Resultado<QStringList> registros = remessa->registros(p);
    if (!registros) return R::falha(remessaboleto::recusaComBoleto(*remessa, p, registros.erro()));
    SaidaRegistros saida(tamanho);
    for (const QString& linha : *registros)
        if (!saida.escreve(linha)) return R::falha(saida.erro());

    // The file under a temporary name beside its final one.
    QTemporaryFile temporario(QDir(pasta).filePath(s(".") + nome + s(".XXXXXX")));
    temporario.setAutoRemove(false);
    const QString caminho = QDir(pasta).filePath(nome);
    const auto falhaDisco = [&caminho](const QString& motivo) {
        return R::falha(s("Não foi possível gravar o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(caminho), motivo));
    };
    if (!temporario.open()) return falhaDisco(temporario.errorString());
    remessaboleto::ArquivoTemporario guarda(temporario.fileName());
    if (temporario.write(saida.conteudo()) != saida.conteudo().size() || !temporario.flush())
        return falhaDisco(temporario.errorString());
    temporario.close();

    GravaArquivoRemessa(db, numerada->codigo, nome, pasta, numerada->numero);
    GravaBoletosRemessaLista(db, numerada->codigo, titulos.enviados);
    transacao.commit();

    // Replaces a file of that name, as the bank's name of the day repeats.
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(guarda.caminho().toStdString()), std::filesystem::path(caminho.toStdString()),
                            erro);
    if (erro) {
        const QString motivo = s("A remessa %1 foi registrada, mas o arquivo ficou em \"%2\": %3")
                                   .arg(numerada->numero)
                                   .arg(QDir::toNativeSeparators(guarda.caminho()), QString::fromStdString(erro.message()));
        guarda.entregue();  // kept: the remittance it holds is registered
        return R::falha(motivo);
    }
    guarda.entregue();
    return RemessaGerada{numerada->codigo, numerada->numero, nome, pasta, QDir::toNativeSeparators(caminho)};
}

QString MensagemRemessaGerada(const RemessaGerada& r)
{
    return s("Arquivo gerado com sucesso em ") + r.pasta + QDir::separator() + r.nomeArquivo;
}

} // namespace lavrix::bankslips
