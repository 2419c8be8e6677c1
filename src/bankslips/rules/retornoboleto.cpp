/*
 * Matches each title of a bank return with a slip of the account, gives it a status and lists it
 * for selection. LeArquivoRetorno drives the reading: for each title it calls
 * LocalizaBoletoRetorno, then StatusRegistroRetorno, which needs the located slip. The selection
 * functions work on the resulting rows in place and go by that status. GravaBoletoRetorno stands
 * apart and writes one return-log row from the list's texts. Amounts pass between these steps as
 * text with two decimals, so they are compared and added at the cent.
 */
#include "bankslips/rules/retornoboleto.h"

#include "bankslips/data/retornoboletodados.h"
#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "core/audit/audit.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

#include <QFileInfo>

namespace lavrix::bankslips {

namespace {

const QString kArquivoRetorno = QStringLiteral("GerBolRetorno");
// The date that stands for "no date". A date counts as real here only when it is later than this
// one.
const QDate kDataZeroRetorno(1899, 12, 30);

// The digits of a number without leading zeros: the stored form the slips
// keep in nosso_numero_num and nosso_numero_dig_num.
QString digitosSemZerosRetorno(const QString& numero)
{
    // "00123-4" gives "1234", and a number made only of zeros gives an empty text.
    const QString d = db::soNumeros(numero);
    qsizetype i = 0;
    while (i < d.size() && d[i] == QLatin1Char('0')) ++i;
    return d.mid(i);
}

QDate dataDoTextoRetorno(const QString& texto)
{
    // Text that is no date and the empty date "30/12/1899" both come back as a null QDate, so
    // callers have a single case to test.
    const QDate d = QDate::fromString(texto.trimmed(), text::s("dd/MM/yyyy"));
    return d.isValid() && d > kDataZeroRetorno ? d : QDate();
}

bool temDataRetorno(const QDate& d) { return d.isValid() && d > kDataZeroRetorno; }

QString textoDataRetorno(const QDate& d) { return temDataRetorno(d) ? d.toString(text::s("dd/MM/yyyy")) : QString(); }

Currency centavosRetorno(Currency v) { return v.rounded(2); }
} // namespace

QString TextoValorRetorno(Currency valor) { return valor.rounded(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString TextoTotalRetorno(Currency valor) { return valor.rounded(2).toBr(2); }

// The readings are tried in order, so a text that both accept takes the value from parse. Text
// that neither accepts counts as zero without any error.
Currency ValorDoTextoRetorno(const QString& texto)
{
    const QString t = texto.trimmed();
    if (const auto v = Currency::parse(t)) return *v;
    if (const auto v = Currency::parseBr(t)) return *v;
    return Currency();
}

void LocalizaBoletoRetorno(db::Database& db, const QString& conta, const QString& nossoNumero, const QString& vencimento,
                           LocalizacaoRetorno& saida)
{
    const QString numero = nossoNumero.trimmed();
    const QDate dia = dataDoTextoRetorno(vencimento);
    // The last character is dropped before zeros are stripped, for files that append a check
    // digit: "00123456" is also sought as "12345". A number of one character has nothing left to
    // seek this way, so the text stays empty.
    const QString semDigito = numero.size() > 1 ? digitosSemZerosRetorno(numero.left(numero.size() - 1)) : QString();
    const std::optional<BoletoDoRetorno> b =
        LeBoletoRetorno(db, conta, numero, digitosSemZerosRetorno(numero), semDigito, dia);
    // Only the payer text and the document numbers are written here. The slip id stays as the
    // caller passed it, which is why an output reused from another record would keep that record's
    // slip.
    if (!b) {
        saida.sacado = text::s("NÃO IDENTIFICADO");
        saida.numerosDoc.clear();
        return;
    }
    // The file's due date wins when it is a real date; otherwise the slip's own date is shown.
    saida.vencimento = dia.isValid() ? vencimento.trimmed() : textoDataRetorno(b->vencimento);
    saida.jurosManual = centavosRetorno(b->jurosManual);
    // Manual interest is taken out of the net value and kept beside it: a net value of 105.00 with
    // 5.00 of manual interest becomes 100.00 and 5.00. StatusRegistroRetorno adds the two again
    // before comparing, so both fields must change together.
    saida.valorLiquido = centavosRetorno(b->valorLiquido - b->jurosManual);
    saida.situacao = QString::number(b->situacao);
    saida.idBoleto = QString::number(b->codigoBoleto);
    saida.sacado = b->nomeSacado + text::s(" (") + b->cpfCnpjSacado + text::s(") ");
    QStringList numeros;
    for (const ParCPRRetorno& c : b->cprs) {
        // One such receivable is enough to raise the flag, and the loop goes on because the
        // document numbers of all of them are still needed.
        if (c.status == 3 || c.status == 4 || c.status == 5) saida.cprQuitada = true;
        numeros.append(c.numDoc);
    }
    saida.numerosDoc = numeros.join(QLatin1Char(','));
}

void GravaBoletoRetorno(db::Database& db, const PedidoRetornoBoleto& p, const QString& usuario)
{
    bool ok = false;
    const int boleto = p.idBoleto.trimmed().toInt(&ok);
    LinhaRetornoBoleto l;
    // A text that is no number is logged under slip 0 instead of being refused.
    l.codigoBoleto = ok ? boleto : 0;
    l.usuario = usuario;
    l.seqRegistro = p.numeroArquivo;
    l.nrLote = p.lote;
    l.valorOriginal = ValorDoTextoRetorno(p.valorOriginal);
    l.valorRecebido = ValorDoTextoRetorno(p.recebido);
    l.valorJurosMulta = ValorDoTextoRetorno(p.jurosMulta);
    l.valorDesconto = ValorDoTextoRetorno(p.desconto);
    l.valorTarifa = ValorDoTextoRetorno(p.tarifa);
    l.nomeArquivo = p.nomeArquivo;
    l.diretorioArquivo = p.pasta;
    l.conciliado = p.conciliado;
    // Without a real credit date the field keeps its default, so the empty date is never stored as
    // if it were a day.
    if (temDataRetorno(p.dataCredito)) l.dataCredito = p.dataCredito.startOfDay();
    l.msgErro = p.msgErro;

    // Superseding, the new row and its audit row share this transaction. The earlier rows are
    // superseded before the insert so that the new row is not among them.
    db::Transaction t(db);
    SubstituiRetornosDoBoleto(db, l.codigoBoleto, usuario);
    InsereRetornoBoleto(db, l);
    core::GravaSegNaConexao(db, usuario, text::s("GerBolRegras"), text::s("InsBoletoRetorno"), QString::number(l.codigoBoleto), QString(),
                            QString());
    t.commit();
}

const QStringList& TextosStatusRetorno()
{
    // Built once, on the first call. The order must follow StatusRetorno, since an entry added in
    // the middle would shift the text of each later status.
    static const QStringList textos{
        text::s("Boleto Ok."),
        text::s("Boleto não encontrado."),
        text::s("Valor do boleto no sistema diverge com o valor informado no arquivo"),
        text::s("Existe alguma CPR vínculada a este boleto que já foi quitada, quitada parcialmente ou cancelada"),
        text::s("Boleto quitado"),
        text::s("Pagamento não identificado"),
        text::s("Boleto baixado pelo banco ( cancelado )"),
        text::s("Boleto cancelado"),
    };
    return textos;
}

// The order of the tests decides the answer when several apply. A cancelled slip whose value also
// differs is reported as cancelled, and a bank write-off whose value differs is reported as a
// divergence.
int StatusRegistroRetorno(const LocalizacaoRetorno& b, const TituloRetorno& t)
{
    // Comes first, so a title without a credit date or a positive paid value gets this status even
    // when no slip was found, and the later tests can count on both.
    if (!temDataRetorno(t.dataCredito) || t.valorPago <= Currency()) return RetornoPagamentoNaoIdentificado;
    if (b.idBoleto.trimmed().isEmpty()) return RetornoNaoEncontrado;
    if (b.situacao == QLatin1String("2") || b.situacao == QLatin1String("4")) return RetornoCancelado;
    if (b.situacao == QLatin1String("3")) return RetornoQuitado;
    if (b.cprQuitada) return RetornoCPRQuitada;
    // Comparing the formatted texts rounds both sides to two decimals, so 100.004 and 100.00
    // agree. Manual interest is added back because the document value is compared with the full
    // net value.
    if (TextoValorRetorno(b.valorLiquido + b.jurosManual) != TextoValorRetorno(t.valorDocumento)) return RetornoValorDiverge;
    if (t.classe == ClasseOcorrencia::Baixa) return RetornoBaixadoBanco;
    return RetornoOk;
}

bool StatusSelecionavel(int status) { return status == RetornoOk || status == RetornoBaixadoBanco; }

Resultado<LeituraRetorno> LeArquivoRetorno(db::Database& db, const ContaBancaria& conta, const QString& caminho,
                                           const RegistroBancos& bancos)
{
    using R = Resultado<LeituraRetorno>;
    // The reader is chosen by the account's bank number, not by anything in the file.
    const std::optional<int> numeroBanco = RegistroBancos::numeroBanco(conta.numeroBanco);
    if (!numeroBanco)
        return R::falha(text::s("\"%1\" não é um número de banco válido (conta %2).").arg(conta.numeroBanco, conta.codigo));
    const std::unique_ptr<RegrasBanco> regras = bancos.regras(*numeroBanco);
    if (!regras) return R::falha(text::s("O banco deste conta selecionada não tem implementação de arquivo de retorno !"));
    core::GravaSeg(kArquivoRetorno, text::s("SelecaoArq"), conta.numeroBanco, conta.agencia, conta.conta);

    // Not const, so that the Retorno can be moved out below once the reader has accepted the file.
    // The selection audit call above has been made by then, even if the file is refused; the one
    // for the opened file is made only after acceptance.
    Resultado<Retorno> lido = LeRetornoCobranca(*regras, caminho);
    if (!lido) return R::falha(lido.erro());

    LeituraRetorno r;
    r.arquivo = std::move(lido.valor());
    r.caminho = caminho;
    const QFileInfo info(caminho);
    r.nomeArquivo = info.fileName();
    r.pasta = info.absolutePath();
    const int titulos = int(r.arquivo.titulos.size());
    core::GravaSegPar5(kArquivoRetorno, text::s("AbreArq"), r.arquivo.agencia, r.arquivo.conta, caminho, QString(), Currency(titulos));

    // The reading's audit rows go in one transaction at its end.
    core::AuditoriaDaExecucao auditoria(db);
    core::GravaSeg(kArquivoRetorno, text::s("LimpaLista"), QString(), QString(), QString());
    const QString numeroArquivo = QString::number(r.arquivo.numeroArquivo);
    r.registros.reserve(titulos);
    for (const TituloRetorno& t : r.arquivo.titulos) {
        // A fresh value for each title, since a look-up that finds nothing leaves the slip id
        // untouched.
        LocalizacaoRetorno b;
        // A record without a due date is sought by its exact number only.
        const QDate vencimento = temDataRetorno(t.vencimento) ? t.vencimento : kDataZeroRetorno;
        // The due date travels as text. The empty date is written out here and turned back into
        // "none" by the look-up.
        LocalizaBoletoRetorno(db, conta.codigo, t.nossoNumero, vencimento.toString(text::s("dd/MM/yyyy")), b);
        RegistroRetorno l;
        l.status = StatusRegistroRetorno(b, t);
        l.idBoleto = b.idBoleto;
        l.nossoNumero = t.nossoNumero;
        // Filled only when a slip was found; for an unidentified title the row's due date stays
        // empty even if the file states one.
        l.vencimento = b.vencimento;
        l.numerosDoc = b.numerosDoc;
        l.cliente = b.sacado;
        l.valorOriginal = t.valorDocumento;
        // Three sources in one column: 2.00 of interest, 0.50 of other credits and 1.50 of the
        // slip's manual interest are listed as 4.00.
        l.jurosMulta = t.valorJuros + t.outrosCreditos + b.jurosManual;
        l.desconto = t.valorAbatimento + t.valorDesconto;
        l.tarifa = t.valorTarifa;
        l.valorPago = t.valorPago;
        l.numeroArquivo = numeroArquivo;
        if (temDataRetorno(t.dataCredito)) l.dataCredito = t.dataCredito;
        l.valorBoletoSistema = b.valorLiquido;
        l.msgRetorno = t.motivos.join(QLatin1Char('\n'));
        core::GravaSeg(kArquivoRetorno, text::s("CarregaBol"), QString::number(l.status), l.idBoleto, l.numerosDoc, l.valorPago);
        // Adds every title whatever its status, so it can exceed the total of CalculaSelecionado.
        // It must be read before the row is moved into the list on the next step.
        r.total += l.valorPago;
        r.registros.append(std::move(l));
    }
    if (titulos > 0) core::GravaSeg(kArquivoRetorno, text::s("ListaCheia"), QString(), QString(), QString(), Currency(titulos));
    db::Transaction tr(db);
    auditoria.grava();
    tr.commit();
    return r;
}

// Rows of other statuses are left as they are, not unchecked.
void MarcaTodosRetorno(QList<RegistroRetorno>& registros)
{
    for (RegistroRetorno& r : registros)
        if (StatusSelecionavel(r.status)) r.marcado = true;
}

void DesmarcaTodosRetorno(QList<RegistroRetorno>& registros)
{
    for (RegistroRetorno& r : registros) r.marcado = false;
}

void InverteSelecaoRetorno(QList<RegistroRetorno>& registros)
{
    // A checked row of status 6 ends unchecked, so inverting twice does not bring back a selection
    // that held one.
    for (RegistroRetorno& r : registros) r.marcado = r.status == RetornoOk ? !r.marcado : false;
}

// Besides counting, this corrects the list: refused rows are unchecked in place, so a second call
// on the same rows gives no warnings for them.
SelecaoRetorno CalculaSelecionado(QList<RegistroRetorno>& registros)
{
    SelecaoRetorno sel;
    const Currency linhas(int(registros.size()));
    core::GravaSeg(kArquivoRetorno, text::s("CalculaSelIni"), QString(), QString(), QString(), linhas);
    // Runs by index because the row's position, counted from 0, goes into the audit row of a
    // refusal.
    for (qsizetype i = 0; i < registros.size(); ++i) {
        RegistroRetorno& r = registros[i];
        if (!r.marcado) continue;
        if (!StatusSelecionavel(r.status)) {
            sel.avisos.append(text::s("O boleto do nosso número( ") + r.nossoNumero + text::s(" ) contém erro !") + QLatin1Char('\r') +
                              text::s("Não é permitido realizar a baixa automática !"));
            r.marcado = false;
            core::GravaSeg(kArquivoRetorno, text::s("ErroDesmarcou"), QString::number(r.status), r.idBoleto, r.numerosDoc,
                           Currency(int(i)));
            continue;
        }
        ++sel.quantidade;
        // Passing through the list's text rounds each value before it is added: two payments of
        // 10.004 total 20.00, as the rows show, and not 20.01.
        sel.total += ValorDoTextoRetorno(TextoValorRetorno(r.valorPago));
    }
    core::GravaSeg(kArquivoRetorno, text::s("CalculaSelFim"), QString::number(sel.quantidade), TextoTotalRetorno(sel.total), QString(),
                   linhas);
    return sel;
}

} // namespace lavrix::bankslips
