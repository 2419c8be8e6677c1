/*
 * Turns PagFor payment data into 500-character lines and reads such lines back. A writer's Monta
 * places its values by position in a RegistroFixo, whose monta() answers with the finished line or
 * with the first refusal, so the fields of a record must add up to exactly 500. A reader's Le
 * takes the same positions through LeituraRegistro and replaces what the object held before. The
 * caller numbers the lines: Monta writes the sequence it is given, and no counter is kept here.
 */
#include "bankslips/rules/arquivos/registrospagfor.h"

#include "bankslips/rules/arquivos/leituraregistro.h"
#include "bankslips/rules/arquivos/registrofixo.h"

namespace lavrix::bankslips {

namespace {

using U = TPagForUtil;
// Field names and literals carry accents, so the bytes are decoded as UTF-8 explicitly.
QString sp(const char* t) { return QString::fromUtf8(t); }

// N: the value's digits only.
void numeroPagFor(RegistroFixo& r, int posicao, int largura, const char* campo, const QString& valor)
{
    // Punctuation goes before the width is checked: "12.345-6" counts as six digits. A value
    // without digits fills the field with zeros.
    r.numerico(posicao, largura, sp(campo), U::SoNumeros(valor));
}

void valorPagFor(RegistroFixo& r, int posicao, int largura, const char* campo, Currency valor)
{
    r.valor(posicao, largura, sp(campo), valor, Rounding::HalfEven);
}

// The field has 15 positions and the number sits at its right end. For a field starting at 3, a
// CNPJ (14 digits) is read from 4 to 17 and a CPF (11 digits) from 7 to 17. With another type the
// whole field is kept, since the filling cannot be told from the number.
QString inscricaoLida(const LeituraRegistro& l, int posicao, int tipo)
{
    // The number read without the filling a CNPJ or CPF does not use.
    if (tipo == 2) return l.texto(posicao + 1, 14);
    // 15 - 11 = 4 positions of filling before a CPF.
    if (tipo == 1) return l.texto(posicao + 4, 11);
    return l.texto(posicao, 15);
}

} // namespace

// The moment of creation is fixed when the object is built, not when the line is written. The
// clock is kept by reference and must outlive the header.
TRemessaHeader::TRemessaHeader(const core::Clock& relogio) : m_relogio(relogio) { m_v.geracao = relogio.now(); }

// Leaves the object unchanged, so the values can be corrected after a refusal and Monta called
// again.
Resultado<QString> TRemessaHeader::Monta(int sequencia) const
{
    RegistroFixo r(sp("Header do arquivo"), TamanhoRegistroPagFor, m_relogio);
    r.literal(1, sp("0"));
    numeroPagFor(r, 2, 8, "Código de comunicação", m_v.codigoComunicacao);
    // The type is worked out from the same number written next, so the two agree. It has to be one
    // character, because the literal's width sets how far it reaches and position 11 already
    // belongs to the number.
    r.literal(10, QString::number(TipoInscricaoPagFor(m_v.inscricao)));
    numeroPagFor(r, 11, 15, "CNPJ/CPF da empresa", m_v.inscricao);
    r.alfa(26, 40, sp("Nome da empresa"), m_v.nomeEmpresa);
    r.literal(66, sp("20"));
    r.literal(68, sp("1"));
    // Five digits: 99999 is the highest remittance number that fits, and 100000 is refused rather
    // than cut.
    r.inteiro(69, 5, sp("Número da remessa"), m_v.numeroRemessa);
    r.inteiro(74, 5, sp("Número do retorno"), 0);
    // Fourteen positions, 79 to 92. If the caller cleared the moment, the clock's present one is
    // written.
    r.dataHora(79, sp("Data e hora da gravação"), m_v.geracao, DataVazia::Hoje);
    r.brancos(93, 13);
    r.inteiro(106, 1, sp("Tipo de processamento"), 0);
    r.alfa(107, 74, sp("Texto reservado"), m_v.textoReservado);
    r.brancos(181, 297);
    r.inteiro(478, 9, sp("Número da lista de débito"), m_v.listaDebito);
    r.brancos(487, 8);
    r.sequencial(495, 6, sequencia);
    return r.monta();
}

void TRetornoHeader::Le(const QString& linha)
{
    *this = TRetornoHeader();
    // The type at position 10 has to be read before the number, because it decides where the
    // number starts.
    const LeituraRegistro l(linha);
    m_codigoComunicacao = l.texto(2, 8);
    m_tipoInscricao = int(l.inteiro(10, 1));
    m_inscricao = inscricaoLida(l, 11, m_tipoInscricao);
    m_nomeEmpresa = l.texto(26, 40);
    m_origem = int(l.inteiro(68, 1));
    m_geracao = l.dataHora(79);
    m_tipoProcessamento = int(l.inteiro(106, 1));
    m_textoReservado = l.texto(107, 74);
    m_listaDebito = l.inteiro(478, 9);
}

// Starts through Limpa, so a new object and one reused after Limpa hold the same defaults.
TRemessaTransacao::TRemessaTransacao(const core::Clock& relogio) : m_relogio(relogio) { Limpa(); }

void TRemessaTransacao::Limpa()
{
    // The values are overwritten in place: a reference obtained from valores() stays valid but now
    // sees the defaults. The due date is taken from the clock again, which matters for an object
    // reused over midnight.
    m_v = TransacaoPagFor();
    m_v.vencimento = m_relogio.now().date();
    m_codigoBarras.Limpa();
}

Resultado<QString> TRemessaTransacao::Monta(int sequencia) const
{
    // The payment number goes into the record's name, so that a refusal tells which payment of the
    // file it concerns.
    const TransacaoPagFor& v = m_v;
    const QString nome = v.numeroPagamento.trimmed().isEmpty()
                             ? sp("Transação")
                             : sp("Transação do pagamento %1").arg(v.numeroPagamento.trimmed());
    RegistroFixo r(nome, TamanhoRegistroPagFor, m_relogio);
    r.literal(1, sp("1"));
    // A type set by the caller wins; 0 has it derived from the number.
    r.inteiro(2, 1, sp("Tipo de inscrição do favorecido"),
              v.tipoInscricao != 0 ? v.tipoInscricao : TipoInscricaoPagFor(v.inscricao));
    numeroPagFor(r, 3, 15, "CNPJ/CPF do favorecido", v.inscricao);
    r.alfa(18, 30, sp("Nome do favorecido"), v.nome);
    r.alfa(48, 40, sp("Endereço do favorecido"), v.endereco);
    numeroPagFor(r, 88, 8, "CEP do favorecido", v.cep);
    numeroPagFor(r, 96, 3, "Banco do favorecido", v.banco);
    numeroPagFor(r, 99, 5, "Agência do favorecido", v.agencia);
    r.alfa(104, 1, sp("Dígito da agência"), v.digitoAgencia);
    numeroPagFor(r, 105, 13, "Conta do favorecido", v.conta);
    r.alfa(118, 2, sp("Dígito da conta"), v.digitoConta);
    // This is the key by which a return is matched to its payment, so a number of more than 16
    // characters is refused, never cut. It is put in upper case first because chave writes the
    // text as given.
    r.chave(120, 16, sp("Número do pagamento"), v.numeroPagamento.toUpper());
    numeroPagFor(r, 136, 3, "Carteira", v.carteira);
    numeroPagFor(r, 139, 12, "Nosso número", v.nossoNumero);
    r.alfa(151, 15, sp("Seu número"), v.seuNumero);
    // A missing due date becomes today's, while the optional dates below are written as blanks.
    r.dataAAAAMMDD(166, sp("Data de vencimento"), v.vencimento, DataVazia::Hoje);
    r.dataOpcional(174, sp("Data de emissão"), v.dataDocumento);
    r.dataOpcional(182, sp("Data limite do desconto"), v.dataLimiteDesconto);
    r.literal(190, sp("0"));
    r.inteiro(191, 4, sp("Fator de vencimento"), v.fatorVencimento);
    // This amount has ten digits and the next three have fifteen: the most it takes is
    // 99,999,999.99, and a larger one refuses the record.
    valorPagFor(r, 195, 10, "Valor do documento", v.valorDocumento);
    valorPagFor(r, 205, 15, "Valor do pagamento", v.valorPagamento);
    valorPagFor(r, 220, 15, "Valor do desconto", v.valorDesconto);
    valorPagFor(r, 235, 15, "Valor do acréscimo", v.valorAcrescimo);
    numeroPagFor(r, 250, 2, "Tipo de documento", v.tipoDocumento);
    r.literal(252, sp("0"));
    numeroPagFor(r, 253, 9, "Número da nota fiscal", v.numeroNota);
    r.alfa(262, 2, sp("Série do documento"), v.serieDocumento);
    r.inteiro(264, 2, sp("Modalidade de pagamento"), v.modalidade);
    r.dataOpcional(266, sp("Data para efetivação do pagamento"), v.dataPagamento);
    r.brancos(274, 3);
    // Constant in a remittance; a return brings its own value in these two positions, read into
    // situacaoAgendamento.
    r.literal(277, sp("01"));
    // In a return these ten positions hold the occurrence codes.
    r.brancos(279, 10);
    r.inteiro(289, 1, sp("Tipo de movimento"), v.tipoMovimento);
    numeroPagFor(r, 290, 2, "Código de movimento", v.codigoMovimento);
    r.alfa(292, 4, sp("Horário de consulta de saldo"), v.horarioConsultaSaldo);
    // The two blank fields from 296 and 311 are where a return carries saldoDisponivel and
    // taxaPreFundingFee.
    r.brancos(296, 15);
    r.brancos(311, 15);
    r.brancos(326, 6);
    r.alfa(332, 40, sp("Sacador/avalista"), v.nomeSacador);
    r.brancos(372, 1);
    r.brancos(373, 1);
    // Positions 374 to 413 change meaning with the modality. Each branch must fill exactly these
    // 40 positions, as in modality 31: 25 + 1 + 1 + 13. A branch that is one short or one over
    // makes monta() refuse the record.
    switch (v.modalidade) {
    case 2:
        r.alfa(374, 40, sp("Instruções do cheque OP"), v.instrucoesCheque);
        break;
    case 3:
    case 8:
        r.alfa(374, 1, sp("Tipo de DOC/TED"), v.tipoDocTed);
        r.inteiro(375, 6, sp("Número do DOC/TED"), 0);
        numeroPagFor(r, 381, 2, "Finalidade do DOC/TED", v.finalidadeDocTed);
        numeroPagFor(r, 383, 2, "Tipo de conta do DOC/TED", v.tipoContaDocTed);
        // The judicial deposit identifier wins when both are set, and the transfer identifier is
        // then not written. Either way 385 to 413 is covered: 18 + 11 or 25 + 4.
        if (!v.idDepositoJudicial.trimmed().isEmpty()) {
            numeroPagFor(r, 385, 18, "Identificador de depósito judicial", v.idDepositoJudicial);
            r.brancos(403, 11);
        } else {
            r.alfa(385, 25, sp("Identificador de transferência"), v.idTransferencia);
            r.brancos(410, 4);
        }
        break;
    case 30:
        // The DDA codes are written just when dda is set; codes left in the values without it are
        // ignored. Both paths end at 398, before the drawer's number.
        if (v.dda) {
            numeroPagFor(r, 374, 2, "Código DDA", v.codigoDda);
            numeroPagFor(r, 376, 4, "Subcódigo DDA", v.subCodigoDda);
            r.brancos(380, 19);
        } else {
            r.brancos(374, 25);
        }
        numeroPagFor(r, 399, 15, "CNPJ/CPF do sacador", v.inscricaoSacador);
        break;
    case 31:
        // These parts come from the owned codigoBarras object, not from the values, so the caller
        // must fill it before Monta for this modality.
        numeroPagFor(r, 374, 25, "Campo livre do boleto", m_codigoBarras.campoLivre());
        numeroPagFor(r, 399, 1, "Dígito geral do boleto", m_codigoBarras.digitoGeral());
        numeroPagFor(r, 400, 1, "Moeda do boleto", m_codigoBarras.codigoMoeda());
        r.brancos(401, 13);
        break;
    // Other modalities, the default 1 among them, have no complementary information.
    default:
        r.brancos(374, 40);
        break;
    }
    numeroPagFor(r, 414, 2, "Código de área na empresa", v.codigoAreaEmpresa);
    r.alfa(416, 35, sp("Uso da empresa"), v.usoEmpresa);
    r.brancos(451, 22);
    numeroPagFor(r, 473, 5, "Código de lançamento", v.codigoLancamento);
    r.brancos(478, 1);
    numeroPagFor(r, 479, 1, "Tipo de conta do favorecido", v.tipoContaFavorecido);
    numeroPagFor(r, 480, 7, "Conta complementar", v.contaComplementar);
    r.brancos(487, 8);
    r.sequencial(495, 6, sequencia);
    return r.monta();
}

// The modality is read ahead of its place in the line because the reading of carteira depends on
// it. Positions 374 to 413 are kept unsplit in informacaoComplementar; the separate fields by
// modality stay at their defaults.
void TRetornoTransacao::Le(const QString& linha)
{
    m_v = TransacaoPagFor();
    const LeituraRegistro l(linha);
    TransacaoPagFor& v = m_v;
    v.modalidade = int(l.inteiro(264, 2));
    v.tipoInscricao = int(l.inteiro(2, 1));
    v.inscricao = inscricaoLida(l, 3, v.tipoInscricao);
    v.nome = l.texto(18, 30);
    v.endereco = l.texto(48, 40);
    v.cep = l.texto(88, 8);
    v.banco = l.texto(96, 3);
    v.agencia = l.texto(99, 5);
    v.digitoAgencia = l.texto(104, 1);
    v.conta = l.texto(105, 13);
    v.digitoConta = l.texto(118, 2);
    v.numeroPagamento = l.texto(120, 16);
    // For other modalities carteira stays empty, as the reset above left it, whatever the line
    // holds there.
    if (v.modalidade == 30 || v.modalidade == 31) v.carteira = l.texto(136, 3);
    v.nossoNumero = l.texto(139, 12);
    v.seuNumero = l.texto(151, 15);
    v.vencimento = l.dataAAAAMMDD(166);
    v.dataDocumento = l.dataAAAAMMDD(174);
    v.dataLimiteDesconto = l.dataAAAAMMDD(182);
    v.fatorVencimento = l.inteiro(191, 4);
    v.valorDocumento = l.valor(195, 10);
    v.valorPagamento = l.valor(205, 15);
    v.valorDesconto = l.valor(220, 15);
    v.valorAcrescimo = l.valor(235, 15);
    v.tipoDocumento = l.texto(250, 2);
    v.numeroNota = l.texto(253, 9);
    v.serieDocumento = l.texto(262, 2);
    v.dataPagamento = l.dataAAAAMMDD(266);
    v.situacaoAgendamento = l.texto(277, 2);
    // Fills the same m_v that v refers to, so it has to come after the reset.
    LeOcorrencias(linha);
    v.tipoMovimento = int(l.inteiro(289, 1));
    v.horarioConsultaSaldo = l.texto(292, 4);
    v.saldoDisponivel = l.valor(296, 15);
    v.taxaPreFundingFee = l.valor(311, 15);
    v.nomeSacador = l.texto(332, 40);
    v.nivelInformacao = int(l.inteiro(373, 1));
    v.informacaoComplementar = l.texto(374, 40);
    v.codigoAreaEmpresa = l.texto(414, 2);
    v.usoEmpresa = l.texto(416, 35);
    v.codigoLancamento = l.texto(473, 5);
    v.tipoContaFavorecido = l.texto(479, 1);
    v.contaComplementar = l.texto(480, 7);
}

// An empty line gives an empty type.
QString TRetornoTransacao::TipoRegistro(const QString& linha) { return linha.left(1); }

// Changes just this value: what an earlier Le read stays, so the object may then mix two lines.
int TRetornoTransacao::LeNivelInformacao(const QString& linha)
{
    m_v.nivelInformacao = int(LeituraRegistro(linha).inteiro(373, 1));
    return m_v.nivelInformacao;
}

// The answer refers to the list inside this object, so the next reading changes it; copy it to
// keep it.
const QStringList& TRetornoTransacao::LeOcorrencias(const QString& linha)
{
    const LeituraRegistro l(linha);
    m_v.ocorrencias.clear();
    // Five codes of two characters, at 279, 281, 283, 285 and 287. Empty ones are skipped, so an
    // index in the list is not the code's place in the line.
    for (int p = 279; p <= 287; p += 2) {
        const QString c = l.texto(p, 2);
        if (!c.isEmpty()) m_v.ocorrencias << c;
    }
    return m_v.ocorrencias;
}

// Needs no clock, having no date. The count goes out twice, at 2 and as the sequence at 495, both
// six digits wide, so a file of more than 999999 records is refused here.
Resultado<QString> TRemessaTrailler::Monta(int quantidade, Currency total) const
{
    RegistroFixo r(sp("Trailler do arquivo"), TamanhoRegistroPagFor);
    r.literal(1, sp("9"));
    r.inteiro(2, 6, sp("Quantidade de registros"), quantidade);
    valorPagFor(r, 8, 17, "Total dos pagamentos", total);
    r.brancos(25, 470);
    r.sequencial(495, 6, quantidade);
    return r.monta();
}

} // namespace lavrix::bankslips
