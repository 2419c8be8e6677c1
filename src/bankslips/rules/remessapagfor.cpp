/*
 * Turns a list of payables into the text records of one PagFor remittance: a header, one
 * transaction per payable and a trailer with the total. The chosen modality decides which fields
 * of a transaction are filled and whether they come from the payable or from its slip's typeable
 * line. The header and transaction objects belong to the shared m_arquivo and are refilled for
 * each record, so the const methods here still change it. Each record has to be filled and then
 * written with Monta before the next one is filled.
 */
#include "bankslips/rules/remessapagfor.h"

#include "bankslips/rules/arquivos/tpagforutil.h"

namespace lavrix::bankslips {

namespace {

bool pagaBoleto(int modalidade) { return modalidade == 30 || modalidade == 31; }

// Appends number and complement only when they hold more than blanks: "Rua A", "10" and "Sala 2"
// give "Rua A, 10 - Sala 2". With neither, the address comes back exactly as stored, untrimmed.
QString enderecoFavorecido(const CPRRemessa& c)
{
    QString e = c.endereco;
    if (!c.numero.trimmed().isEmpty()) e = e.trimmed() + QStringLiteral(", ") + c.numero.trimmed();
    if (!c.complemento.trimmed().isEmpty()) e = e.trimmed() + QStringLiteral(" - ") + c.complemento.trimmed();
    return e;
}

} // namespace

// Only a reference to the file object is kept, so it must outlive this layout; the options,
// account and payer are owned here.
RemessaPagFor::RemessaPagFor(TPagFor_Bradesco& arquivo, ContaPagamento conta, OpcoesPagFor opcoes,
                             PagadorPagFor pagador)
    : m_arquivo(arquivo), m_conta(std::move(conta)), m_opcoes(std::move(opcoes)), m_pagador(std::move(pagador))
{
}

// An empty answer means no objection, which is also the answer for modalities that pay no slip.
// All payables are checked before answering, so the message names every bad line at once. A local
// TCodigoBarras is used, which leaves the shared transaction untouched.
QString RemessaPagFor::confere(const QList<CPRRemessa>& cprs) const
{
    if (!pagaBoleto(m_opcoes.modalidade.numero)) return {};
    QStringList invalidas;
    for (const CPRRemessa& c : cprs) {
        TCodigoBarras linha;
        linha.setLinha(c.codigoBarras);
        // A payable without a document number is named by its cprIdent, so the user can still find
        // it.
        if (linha.Decompoe() != TCodigoBarras::Decomposicao::Decomposta)
            invalidas << (c.numdoc.trimmed().isEmpty() ? QString::number(c.cprIdent) : c.numdoc.trimmed());
    }
    if (invalidas.isEmpty()) return {};
    return QStringLiteral("Linha digitável inválida na(s) CPR(s): ") + invalidas.join(QStringLiteral(", "));
}

void RemessaPagFor::MontaHeaderPagFor(const RemessaEmCurso& remessa) const
{
    TRemessaHeader::Valores& h = m_arquivo.remessaHeader().valores();
    // Starts from default values, so nothing of a remittance built earlier with the same file
    // object stays in the header.
    h = TRemessaHeader::Valores();
    h.inscricao = m_pagador.cnpj;
    h.nomeEmpresa = m_pagador.razao;
    h.codigoComunicacao = m_conta.codigoComunicacao;
    h.numeroRemessa = remessa.remessa.codigo;
    h.geracao = remessa.momento;
    h.textoReservado = m_conta.textoReservado;
    h.listaDebito = 0;
}

Currency RemessaPagFor::MontaTransacaoPagFor(const CPRRemessa& c) const
{
    const int m = m_opcoes.modalidade.numero;
    TRemessaTransacao& t = m_arquivo.remessaTransacao();
    // The same transaction object serves every payable, and some fields below are set only in
    // certain cases. Without clearing it, a modality 31 slip of bank 237 would leave its carteira
    // and nossoNumero to a following slip of another bank.
    t.Limpa();
    TransacaoPagFor& v = t.valores();
    TCodigoBarras& boleto = t.codigoBarras();
    // The description match is case-sensitive, and both conditions must hold.
    v.dda = m == 30 && m_opcoes.modalidade.descricao.contains(QLatin1String("DDA"));
    v.inscricao = c.codCliente;
    v.nome = c.razao;
    if (pagaBoleto(m)) {
        boleto.Limpa();
        boleto.setLinha(c.codigoBarras);
        boleto.Decompoe();
        v.inscricaoSacador = c.codCliente;
        v.nomeSacador = c.razao;
    }
    if (m == 1 || m == 2 || m == 30) {
        v.endereco = enderecoFavorecido(c);
        v.cep = c.cep;
    }
    // A bank 237 slip carries the account in its own line, so account, wallet and nossoNumero are
    // taken from there. Every other case uses the payable's own bank details and sets neither
    // wallet nor nossoNumero.
    if (m == 31 && boleto.codigoBanco() == QLatin1String("237")) {
        v.banco = boleto.codigoBanco();
        v.agencia = boleto.agencia();
        v.digitoAgencia = boleto.digitoAgencia();
        v.conta = boleto.conta();
        v.digitoConta = boleto.digitoConta();
        v.carteira = boleto.carteira();
        v.nossoNumero = boleto.nossoNumero();
    } else {
        v.banco = c.banco;
        v.agencia = c.agencia;
        v.digitoAgencia = c.agenciaDv;
        v.conta = c.conta;
        v.digitoConta = c.contaDv;
    }
    v.numeroPagamento = m == 30 ? c.numdoc : QString::number(c.cprIdent);
    v.vencimento = c.vencimento;
    v.dataDocumento = c.digitacao;
    v.dataLimiteDesconto = c.programada;
    v.dataPagamento = c.programada;
    v.fatorVencimento = pagaBoleto(m) ? boleto.fatorVencimento() : 0;
    // Modality 31 pays the amount written in the typeable line, whatever the payable says;
    // modality 30, like the rest, pays the payable's value.
    v.valorDocumento = m == 31 ? boleto.valor() : c.valor;
    v.valorPagamento = v.valorDocumento;
    v.tipoDocumento = m_opcoes.tipoDocumento;
    if (m_opcoes.tipoDocumento == QLatin1String("01") || m_opcoes.tipoDocumento == QLatin1String("03"))
        v.numeroNota = c.numNf;
    v.modalidade = m;
    v.tipoMovimento = 0;
    v.codigoMovimento = QStringLiteral("00");
    if (m == 2) v.instrucoesCheque = m_conta.instrucoesCheque;
    if (m == 3 || m == 8) {
        v.tipoDocTed = QStringLiteral("C");
        v.finalidadeDocTed = QStringLiteral("01");
        v.tipoContaDocTed = c.tipoConta;
    }
    if (m == 8) v.idDepositoJudicial = m_conta.idDepositoJudicial;
    if (m == 3) v.idTransferencia = m_conta.idTransferencia;
    if (m == 30) {
        v.codigoDda = QStringLiteral("02");
        v.subCodigoDda = QStringLiteral("0207");
    }
    v.codigoAreaEmpresa = m_conta.codigoAreaEmpresa;
    v.usoEmpresa = m_conta.usoEmpresa;
    // Slip modalities 30 and 31 never carry the launch code, even when one was chosen.
    if ((m == 1 || m == 2 || m == 3 || m == 5 || m == 8) && !m_opcoes.lancamento.isEmpty())
        v.codigoLancamento = m_opcoes.lancamento;
    v.tipoContaFavorecido = QStringLiteral("1");
    v.contaComplementar = m_conta.contaComplementar;
    return v.valorPagamento;
}

// Any record that cannot be written ends the run with its error, and the lines already built are
// dropped, so a caller gets the whole file or none of it.
Resultado<QStringList> RemessaPagFor::registros(const RemessaEmCurso& remessa, const QList<CPRRemessa>& cprs) const
{
    QStringList linhas;
    MontaHeaderPagFor(remessa);
    const Resultado<QString> header = m_arquivo.remessaHeader().Monta(1);
    if (!header) return Resultado<QStringList>::falha(header.erro());
    linhas << *header;
    Currency total;
    // Numbers the records from the header's 1: three payables take 2, 3 and 4, and the trailer 5.
    // The trailer adds its own 1 because the counter stops at the last transaction.
    int sequencia = 1;
    for (const CPRRemessa& c : cprs) {
        // The trailer totals the values as the lines write them.
        total += MontaTransacaoPagFor(c).rounded(2, Rounding::HalfEven);
        // Writes the object that MontaTransacaoPagFor has just filled, so this call must follow it
        // within the same pass.
        const Resultado<QString> linha = m_arquivo.remessaTransacao().Monta(++sequencia);
        if (!linha) return Resultado<QStringList>::falha(linha.erro());
        linhas << *linha;
    }
    const Resultado<QString> trailer = m_arquivo.remessaTrailler().Monta(sequencia + 1, total);
    if (!trailer) return Resultado<QStringList>::falha(trailer.erro());
    linhas << *trailer;
    return linhas;
}

} // namespace lavrix::bankslips
