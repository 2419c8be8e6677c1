#include "bankslips/rules/arquivos/ocorrenciascnab240.h"

#include <QHash>

namespace lavrix::bankslips {

QString MovimentoRemessaCnab240(OcorrenciaTitulo ocorrencia)
{
    switch (ocorrencia) {
    case OcorrenciaTitulo::Registro: return QStringLiteral("01");
    case OcorrenciaTitulo::PedidoBaixa: return QStringLiteral("02");
    case OcorrenciaTitulo::AlteracaoVencimento: return QStringLiteral("06");
    }
    return QStringLiteral("01");
}

ClasseOcorrencia ClasseOcorrenciaCnab240(int banco, const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("02")) return ClasseOcorrencia::Registrado;
    if (c == QLatin1String("03") || c == QLatin1String("26") || c == QLatin1String("30"))
        return ClasseOcorrencia::Rejeitado;
    if (c == QLatin1String("06") || c == QLatin1String("17")) return ClasseOcorrencia::Pago;
    if (c == QLatin1String("09")) {
        switch (banco) {
        case 1: case 33: case 422: case 748: case 756: return ClasseOcorrencia::Baixa;
        default: return ClasseOcorrencia::Outra;
        }
    }
    return ClasseOcorrencia::Outra;
}

namespace {

using TabelaCnab240 = QHash<QString, QString>;

const TabelaCnab240& ocorrenciasRetornoCnab240()
{
    static const TabelaCnab240 t{
        {QStringLiteral("02"), QStringLiteral("Entrada Confirmada")},
        {QStringLiteral("03"), QStringLiteral("Entrada Rejeitada")},
        {QStringLiteral("04"), QStringLiteral("Transferência de Carteira/Entrada")},
        {QStringLiteral("05"), QStringLiteral("Transferência de Carteira/Baixa")},
        {QStringLiteral("06"), QStringLiteral("Liquidação")},
        {QStringLiteral("07"), QStringLiteral("Confirmação do Recebimento da Instrução de Desconto")},
        {QStringLiteral("08"), QStringLiteral("Confirmação do Recebimento do Cancelamento do Desconto")},
        {QStringLiteral("09"), QStringLiteral("Baixa")},
        {QStringLiteral("11"), QStringLiteral("Títulos em Carteira (Em Ser)")},
        {QStringLiteral("12"), QStringLiteral("Confirmação Recebimento Instrução de Abatimento")},
        {QStringLiteral("13"), QStringLiteral("Confirmação Recebimento Instrução de Cancelamento Abatimento")},
        {QStringLiteral("14"), QStringLiteral("Confirmação Recebimento Instrução Alteração de Vencimento")},
        {QStringLiteral("15"), QStringLiteral("Franco de Pagamento")},
        {QStringLiteral("17"), QStringLiteral("Liquidação Após Baixa ou Liquidação Título Não Registrado")},
        {QStringLiteral("19"), QStringLiteral("Confirmação Recebimento Instrução de Protesto")},
        {QStringLiteral("20"), QStringLiteral("Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto")},
        {QStringLiteral("23"), QStringLiteral("Remessa a Cartório (Aponte em Cartório)")},
        {QStringLiteral("24"), QStringLiteral("Retirada de Cartório e Manutenção em Carteira")},
        {QStringLiteral("25"), QStringLiteral("Protestado e Baixado (Baixa por Ter Sido Protestado)")},
        {QStringLiteral("26"), QStringLiteral("Instrução Rejeitada")},
        {QStringLiteral("27"), QStringLiteral("Confirmação do Pedido de Alteração de Outros Dados")},
        {QStringLiteral("28"), QStringLiteral("Débito de Tarifas/Custas")},
        {QStringLiteral("29"), QStringLiteral("Ocorrências do Pagador")},
        {QStringLiteral("30"), QStringLiteral("Alteração de Dados Rejeitada")},
        {QStringLiteral("33"), QStringLiteral("Confirmação da Alteração dos Dados do Rateio de Crédito")},
        {QStringLiteral("34"), QStringLiteral("Confirmação do Cancelamento dos Dados do Rateio de Crédito")},
        {QStringLiteral("35"), QStringLiteral("Confirmação do Desagendamento do Débito Automático")},
        {QStringLiteral("36"), QStringLiteral("Confirmação de Envio de E-mail/SMS")},
        {QStringLiteral("37"), QStringLiteral("Envio de E-mail/SMS Rejeitado")},
        {QStringLiteral("38"), QStringLiteral("Confirmação de Alteração do Prazo Limite de Recebimento")},
        {QStringLiteral("39"), QStringLiteral("Confirmação de Dispensa de Prazo Limite de Recebimento")},
        {QStringLiteral("40"), QStringLiteral("Confirmação da Alteração do Número do Título Dado pelo Beneficiário")},
        {QStringLiteral("41"), QStringLiteral("Confirmação da Alteração do Número Controle do Participante")},
        {QStringLiteral("42"), QStringLiteral("Confirmação da Alteração dos Dados do Pagador")},
        {QStringLiteral("43"), QStringLiteral("Confirmação da Alteração dos Dados do Sacador/Avalista")},
        {QStringLiteral("44"), QStringLiteral("Título Pago com Cheque Devolvido")},
        {QStringLiteral("45"), QStringLiteral("Título Pago com Cheque Compensado")},
        {QStringLiteral("46"), QStringLiteral("Instrução para Cancelar Protesto Confirmada")},
        {QStringLiteral("47"), QStringLiteral("Instrução para Protesto para Fins Falimentares Confirmada")},
        {QStringLiteral("48"), QStringLiteral("Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança")},
        {QStringLiteral("49"), QStringLiteral("Alteração de Contrato de Cobrança")},
        {QStringLiteral("50"), QStringLiteral("Título Pago com Cheque Pendente de Liquidação")},
        {QStringLiteral("51"), QStringLiteral("Título DDA Reconhecido pelo Pagador")},
        {QStringLiteral("52"), QStringLiteral("Título DDA Não Reconhecido pelo Pagador")},
        {QStringLiteral("53"), QStringLiteral("Título DDA Recusado pela CIP")},
    };
    return t;
}

const TabelaCnab240& motivosRejeicaoCnab240()
{
    static const TabelaCnab240 t{
        {QStringLiteral("01"), QStringLiteral("Código do Banco Inválido")},
        {QStringLiteral("02"), QStringLiteral("Código do Registro Detalhe Inválido")},
        {QStringLiteral("03"), QStringLiteral("Código do Segmento Inválido")},
        {QStringLiteral("04"), QStringLiteral("Código de Movimento Não Permitido para Carteira")},
        {QStringLiteral("05"), QStringLiteral("Código de Movimento Inválido")},
        {QStringLiteral("06"), QStringLiteral("Tipo/Número de Inscrição do Beneficiário Inválidos")},
        {QStringLiteral("07"), QStringLiteral("Agência/Conta/DV Inválido")},
        {QStringLiteral("08"), QStringLiteral("Nosso Número Inválido")},
        {QStringLiteral("09"), QStringLiteral("Nosso Número Duplicado")},
        {QStringLiteral("10"), QStringLiteral("Carteira Inválida")},
        {QStringLiteral("11"), QStringLiteral("Forma de Cadastramento do Título Inválido")},
        {QStringLiteral("12"), QStringLiteral("Tipo de Documento Inválido")},
        {QStringLiteral("13"), QStringLiteral("Identificação da Emissão do Boleto de Pagamento Inválida")},
        {QStringLiteral("14"), QStringLiteral("Identificação da Distribuição do Boleto de Pagamento Inválida")},
        {QStringLiteral("15"), QStringLiteral("Características da Cobrança Incompatíveis")},
        {QStringLiteral("16"), QStringLiteral("Data de Vencimento Inválida")},
        {QStringLiteral("17"), QStringLiteral("Data de Vencimento Anterior a Data de Emissão")},
        {QStringLiteral("18"), QStringLiteral("Vencimento Fora do Prazo de Operação")},
        {QStringLiteral("19"), QStringLiteral("Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias")},
        {QStringLiteral("20"), QStringLiteral("Valor do Título Inválido")},
        {QStringLiteral("21"), QStringLiteral("Espécie do Título Inválida")},
        {QStringLiteral("22"), QStringLiteral("Espécie do Título Não Permitida para a Carteira")},
        {QStringLiteral("23"), QStringLiteral("Aceite Inválido")},
        {QStringLiteral("24"), QStringLiteral("Data da Emissão Inválida")},
        {QStringLiteral("25"), QStringLiteral("Data da Emissão Posterior a Data de Entrada")},
        {QStringLiteral("26"), QStringLiteral("Código de Juros de Mora Inválido")},
        {QStringLiteral("27"), QStringLiteral("Valor/Taxa de Juros de Mora Inválido")},
        {QStringLiteral("28"), QStringLiteral("Código do Desconto Inválido")},
        {QStringLiteral("29"), QStringLiteral("Valor do Desconto Maior ou Igual ao Valor do Título")},
        {QStringLiteral("30"), QStringLiteral("Desconto a Conceder Não Confere")},
        {QStringLiteral("31"), QStringLiteral("Concessão de Desconto - Já Existe Desconto Anterior")},
        {QStringLiteral("32"), QStringLiteral("Valor do IOF Inválido")},
        {QStringLiteral("33"), QStringLiteral("Valor do Abatimento Inválido")},
        {QStringLiteral("34"), QStringLiteral("Valor do Abatimento Maior ou Igual ao Valor do Título")},
        {QStringLiteral("35"), QStringLiteral("Valor a Conceder Não Confere")},
        {QStringLiteral("36"), QStringLiteral("Concessão de Abatimento - Já Existe Abatimento Anterior")},
        {QStringLiteral("37"), QStringLiteral("Código para Protesto Inválido")},
        {QStringLiteral("38"), QStringLiteral("Prazo para Protesto Inválido")},
        {QStringLiteral("39"), QStringLiteral("Pedido de Protesto Não Permitido para o Título")},
        {QStringLiteral("40"), QStringLiteral("Título com Ordem de Protesto Emitida")},
        {QStringLiteral("41"), QStringLiteral("Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto")},
        {QStringLiteral("42"), QStringLiteral("Código para Baixa/Devolução Inválido")},
        {QStringLiteral("43"), QStringLiteral("Prazo para Baixa/Devolução Inválido")},
        {QStringLiteral("44"), QStringLiteral("Código da Moeda Inválido")},
        {QStringLiteral("45"), QStringLiteral("Nome do Pagador Não Informado")},
        {QStringLiteral("46"), QStringLiteral("Tipo/Número de Inscrição do Pagador Inválidos")},
        {QStringLiteral("47"), QStringLiteral("Endereço do Pagador Não Informado")},
        {QStringLiteral("48"), QStringLiteral("CEP Inválido")},
        {QStringLiteral("49"), QStringLiteral("CEP Sem Praça de Cobrança (Não Localizada)")},
        {QStringLiteral("50"), QStringLiteral("CEP Referente a um Banco Correspondente")},
        {QStringLiteral("51"), QStringLiteral("CEP Incompatível com a Unidade da Federação")},
        {QStringLiteral("52"), QStringLiteral("Unidade da Federação Inválida")},
        {QStringLiteral("53"), QStringLiteral("Tipo/Número de Inscrição do Sacador/Avalista Inválidos")},
        {QStringLiteral("54"), QStringLiteral("Sacador/Avalista Não Informado")},
        {QStringLiteral("55"), QStringLiteral("Nosso Número no Banco Correspondente Não Informado")},
        {QStringLiteral("56"), QStringLiteral("Código do Banco Correspondente Não Informado")},
        {QStringLiteral("57"), QStringLiteral("Código da Multa Inválido")},
        {QStringLiteral("58"), QStringLiteral("Data da Multa Inválida")},
        {QStringLiteral("59"), QStringLiteral("Valor/Percentual da Multa Inválido")},
        {QStringLiteral("60"), QStringLiteral("Movimento para Título Não Cadastrado")},
        {QStringLiteral("61"), QStringLiteral("Alteração da Agência Cobradora/DV Inválida")},
        {QStringLiteral("62"), QStringLiteral("Tipo de Impressão Inválido")},
        {QStringLiteral("63"), QStringLiteral("Entrada para Título já Cadastrado")},
        {QStringLiteral("64"), QStringLiteral("Número da Linha Inválido")},
        {QStringLiteral("65"), QStringLiteral("Código do Banco para Débito Inválido")},
        {QStringLiteral("66"), QStringLiteral("Agência/Conta/DV para Débito Inválido")},
        {QStringLiteral("67"), QStringLiteral("Dados para Débito Incompatível com a Identificação da Emissão do Boleto de Pagamento")},
        {QStringLiteral("68"), QStringLiteral("Débito Automático Agendado")},
        {QStringLiteral("69"), QStringLiteral("Débito Não Agendado - Erro nos Dados da Remessa")},
        {QStringLiteral("70"), QStringLiteral("Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante")},
        {QStringLiteral("71"), QStringLiteral("Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador")},
        {QStringLiteral("72"), QStringLiteral("Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático")},
        {QStringLiteral("73"), QStringLiteral("Débito Não Agendado - Código de Moeda Diferente de Real (R$)")},
        {QStringLiteral("74"), QStringLiteral("Débito Não Agendado - Data Vencimento Inválida")},
        {QStringLiteral("75"), QStringLiteral("Débito Não Agendado, Conforme seu Pedido, Título Não Registrado")},
        {QStringLiteral("76"), QStringLiteral("Débito Não Agendado, Tipo/Núm. Inscrição do Debitado Inválido")},
        {QStringLiteral("77"), QStringLiteral("Transferência para Desconto Não Permitida para a Carteira do Título")},
        {QStringLiteral("78"), QStringLiteral("Data Inferior ou Igual ao Vencimento para Débito Automático")},
        {QStringLiteral("79"), QStringLiteral("Data Juros de Mora Inválida")},
        {QStringLiteral("80"), QStringLiteral("Data do Desconto Inválida")},
        {QStringLiteral("81"), QStringLiteral("Tentativas de Débito Esgotadas - Baixado")},
        {QStringLiteral("82"), QStringLiteral("Tentativas de Débito Esgotadas - Pendente")},
        {QStringLiteral("83"), QStringLiteral("Limite Excedido")},
        {QStringLiteral("84"), QStringLiteral("Número Autorização Inexistente")},
        {QStringLiteral("85"), QStringLiteral("Título com Pagamento Vinculado")},
        {QStringLiteral("86"), QStringLiteral("Seu Número Inválido")},
    };
    return t;
}

QString descricaoNaTabelaCnab240(const TabelaCnab240& tabela, const QString& codigo, const QString& desconhecido)
{
    const QString c = codigo.trimmed();
    const auto d = tabela.constFind(c);
    return d != tabela.constEnd() ? *d : desconhecido.arg(c);
}

} // namespace

QString DescricaoOcorrenciaCnab240(const QString& codigo)
{
    return descricaoNaTabelaCnab240(ocorrenciasRetornoCnab240(), codigo,
                                    QStringLiteral("Ocorrência %1 não identificada"));
}

QString DescricaoMotivoRejeicaoCnab240(const QString& codigo)
{
    return descricaoNaTabelaCnab240(motivosRejeicaoCnab240(), codigo, QStringLiteral("Motivo %1 não identificado"));
}

} // namespace lavrix::bankslips
