/*
 * Opens a bank's collection return, finds layout and bank from its first record, hands all records
 * to that bank's reader and writes the result out as plain text. LeRetornoBancario does the
 * reading and relies on ReconheceRetornoCobranca to choose the reader. Its result then goes to
 * RelatorioRetornoBancario, which works from that value alone and does not open the file again.
 * Refusals travel as the error text of a Resultado, so no half-read value reaches the report.
 */
#include "bankslips/rules/retornobancario.h"

#include "bankslips/rules/arquivos/arquivobanco.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::bankslips {

namespace retornobancario {
using text::s;

QString nomeLayoutRetorno(LayoutArquivo l) { return l == LayoutArquivo::Cnab240 ? s("CNAB240") : s("CNAB400"); }

// A missing date prints as nothing, leaving its label with an empty value.
QString dataRetorno(const QDate& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }

QString valorRetorno(Currency v) { return v.toBr(2); }

// The label is decoded from UTF-8 before padding, so an accented letter counts as one column and
// the values line up at column 25. A label longer than 24 characters would not be cut; it would
// push its value to the right.
void linhaRetorno(QStringList& r, const char* rotulo, const QString& valor)
{
    r << QString::fromUtf8(rotulo).leftJustified(24, QLatin1Char(' ')) + valor;
}
} // namespace retornobancario

using retornobancario::s;

Resultado<CabecalhoRetorno> ReconheceRetornoCobranca(const QString& primeiraLinha)
{
    CabecalhoRetorno c;
    // The exact length is tested first, which also keeps at(142) within the line. Indexes count
    // from 0, so 142 is position 143. A line that gained or lost even one character matches
    // neither layout.
    if (primeiraLinha.size() == 240 && primeiraLinha.at(142) == QLatin1Char('2')) {
        c.layout = LayoutArquivo::Cnab240;
        c.banco = primeiraLinha.left(3);
        return c;
    }
    if (primeiraLinha.size() == 400 && primeiraLinha.startsWith(s("02RETORNO01COBRANCA"))) {
        c.layout = LayoutArquivo::Cnab400;
        // Index 76 with length 3 covers positions 77 to 79.
        c.banco = primeiraLinha.mid(76, 3);
        return c;
    }
    return Resultado<CabecalhoRetorno>::falha(s("O arquivo não é um retorno de cobrança CNAB 240 nem CNAB 400."));
}

Resultado<LeituraRetornoBancario> LeRetornoBancario(const RegistroBancos& bancos, const QString& arquivo)
{
    using R = Resultado<LeituraRetornoBancario>;
    const QFileInfo fi(arquivo);
    // isFile also turns away a path that names a folder.
    if (arquivo.trimmed().isEmpty() || !fi.isFile()) return R::falha(s("Arquivo não encontrado: \"%1\".").arg(arquivo));
    const Resultado<QStringList> linhas = LeArquivoBanco(arquivo);
    if (!linhas) return R::falha(linhas.erro());
    // A copy, because trailing blank lines are removed from it. They would otherwise count as
    // records in the test for a file without titles, and a file of blank lines only would not be
    // seen as empty.
    QStringList registros = *linhas;
    while (!registros.isEmpty() && registros.last().trimmed().isEmpty()) registros.removeLast();
    if (registros.isEmpty()) return R::falha(s("O arquivo de retorno \"%1\" está vazio.").arg(arquivo));
    const Resultado<CabecalhoRetorno> cabecalho = ReconheceRetornoCobranca(registros.first());
    if (!cabecalho) return R::falha(cabecalho.erro());

    LeituraRetornoBancario l;
    l.arquivo = arquivo;
    l.cabecalho = *cabecalho;
    // Layout and bank are set before any reader runs, so a file without titles still returns them.
    // When the reader does run, its whole Retorno replaces these values.
    l.retorno.layout = cabecalho->layout;
    l.retorno.banco = cabecalho->banco.toInt();
    const std::unique_ptr<RegrasBanco> regras = bancos.regras(cabecalho->banco);
    // Null either when the bank has no rules or when its rules have no reader for this layout;
    // both lead to the same refusal. As this is settled before the record count is looked at, a
    // file without titles from an unsupported bank is refused too.
    const std::unique_ptr<RetornoBanco> leitor = regras ? regras->retorno(cabecalho->layout) : nullptr;
    if (!leitor)
        return R::falha(s("Não há leitura de retorno %1 para o banco %2 nesta versão do Lavrix.")
                            .arg(retornobancario::nomeLayoutRetorno(cabecalho->layout), cabecalho->banco));
    // A header and a trailer alone hold no titles.
    if (registros.size() <= 2) return l;
    const Resultado<Retorno> r = leitor->le(registros);
    if (!r) return R::falha(r.erro());
    l.retorno = *r;
    return l;
}

// The file's own data comes first, followed by one block per title. Labels are always printed for
// a title, even with an empty value, except for the reasons, which appear only when there are
// some.
QString RelatorioRetornoBancario(const LeituraRetornoBancario& l)
{
    using namespace retornobancario;
    const Retorno& r = l.retorno;
    QStringList t;
    linhaRetorno(t, "Arquivo:", QDir::toNativeSeparators(l.arquivo));
    linhaRetorno(t, "Data do arquivo:", dataRetorno(r.dataGeracao));
    linhaRetorno(t, "Layout:", nomeLayoutRetorno(l.cabecalho.layout));
    linhaRetorno(t, "Tipo de movimento:", s("Retorno"));
    linhaRetorno(t, "Banco:", l.cabecalho.banco);
    // A number of zero is taken as none and its line is left out.
    if (r.numeroArquivo > 0) linhaRetorno(t, "Número do arquivo:", QString::number(r.numeroArquivo));
    linhaRetorno(t, "Títulos:", QString::number(r.titulos.size()));
    // Name and document are joined by " - " when both exist; otherwise whichever one is present
    // stands alone.
    const QString cedente = r.nomeCedente.isEmpty() ? r.cpfCnpjCedente
                                                    : r.nomeCedente + (r.cpfCnpjCedente.isEmpty() ? QString() : s(" - ") + r.cpfCnpjCedente);
    // Built piece by piece so that absent check digits leave no stray dash: agency 1234 digit 5
    // with account 678 and no digit gives "1234-5 / 678". Assignor and account belong to the file,
    // so they are composed once here, yet printed inside each title block. A file without titles
    // therefore shows neither.
    QString contaCedente = r.agencia + (r.digitoAgencia.isEmpty() ? QString() : s("-") + r.digitoAgencia);
    if (!r.conta.isEmpty()) contaCedente += s(" / ") + r.conta + (r.digitoConta.isEmpty() ? QString() : s("-") + r.digitoConta);
    int n = 0;
    for (const TituloRetorno& ti : r.titulos) {
        // The empty entry becomes a blank line between blocks once the list is joined.
        t << QString() << s("Título ") + QString::number(++n);
        linhaRetorno(t, "Carteira:", ti.carteira);
        linhaRetorno(t, "Nosso número:", ti.nossoNumeroArquivo);
        linhaRetorno(t, "Número do documento:", ti.numeroDocumento);
        linhaRetorno(t, "Ocorrência:", ti.codigoOcorrencia + s(" - ") + ti.descricaoOcorrencia);
        if (!ti.motivos.isEmpty()) linhaRetorno(t, "Motivos:", ti.motivos.join(s("; ")));
        linhaRetorno(t, "Data da ocorrência:", dataRetorno(ti.dataOcorrencia));
        linhaRetorno(t, "Vencimento:", dataRetorno(ti.vencimento));
        linhaRetorno(t, "Data do crédito:", dataRetorno(ti.dataCredito));
        linhaRetorno(t, "Valor do documento:", valorRetorno(ti.valorDocumento));
        linhaRetorno(t, "Valor pago:", valorRetorno(ti.valorPago));
        linhaRetorno(t, "Valor líquido:", valorRetorno(ti.valorLiquido));
        linhaRetorno(t, "Juros e multa:", valorRetorno(ti.valorJuros));
        linhaRetorno(t, "Desconto:", valorRetorno(ti.valorDesconto));
        linhaRetorno(t, "Abatimento:", valorRetorno(ti.valorAbatimento));
        linhaRetorno(t, "Tarifa:", valorRetorno(ti.valorTarifa));
        linhaRetorno(t, "Cedente:", cedente);
        linhaRetorno(t, "Agência / Conta:", contaCedente);
        linhaRetorno(t, "Sacado:", ti.nomeSacado);
        linhaRetorno(t, "CPF/CNPJ do sacado:", ti.cpfCnpjSacado);
    }
    return t.join(QLatin1Char('\n'));
}

// The return file's extension stays inside the name: x.ret gives x.retRelatorioCNAB followed by
// the day. Two reports of one file on the same day share one name.
QString ArquivoRelatorioRetorno(const QString& arquivoRetorno, const QDate& hoje)
{
    return arquivoRetorno + s("RelatorioCNAB") + hoje.toString(s("ddMMyyyy")) + s(".Txt");
}

} // namespace lavrix::bankslips
