#pragma once
// What the slip manager shows of one slip besides its row: the service
// invoices, receivables, bank return records, e-mails sent and
// remittances attached to it.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

struct NotaDoBoleto {
    QString numero;
    QString numeroNfse;
    QString numeroRps;
    QString protocolo;
    QDateTime vencimento;
    Currency valor;
    bool temXml = false;
};

struct CPRDoBoleto {
    int id = 0;
    QString tipoDoc;
    QString numDoc;
    QString cliente;
    QString centro;
    QString contrato;
    QDateTime vencimento;
    Currency valor;
    Currency valorTotal;     // the value with its retentions
    Currency valorRecebido;
    QDateTime dataBaixa;
    int status = 0;
    QString tipoLancamento;  // the entry type's description
    QString setorCusto;      // the cost sector's description
    QString unidade;
};

struct RetornoDoBoleto {
    int codigo = 0;
    QDateTime data;
    QString usuario;
    QString seqRegistro;
    QString nrLote;
    Currency valorOriginal;
    Currency valorJurosMulta;
    Currency valorDesconto;
    Currency valorTarifa;
    Currency valorRecebido;
    QString nomeArquivo;
    QString diretorioArquivo;
    bool conciliado = false;
    QDateTime dataCredito;
    bool cancelado = false;
    QString mensagemErro;
};

struct EmailDoBoleto {
    int codigo = 0;
    QString destinatario;
    QString assunto;
    QString mensagem;
    QDateTime dataHora;
    QString usuario;
    bool erroEnvio = false;
    QString mensagemErro;
};

struct RemessaDoBoleto {
    int codigo = 0;
    QString usuario;
    QDateTime data;
    int quantidade = 0;
    Currency valorTotal;
    QString nomeArquivo;
    QString diretorioArquivo;
    QString mensagemErro;
    QDateTime vencimento;   // the slip's due date as sent
    Currency valorBoleto;   // the slip's value as sent
};

struct DetalhesBoleto {
    QList<NotaDoBoleto> notas;
    QList<CPRDoBoleto> cprs;
    QList<RetornoDoBoleto> retornos;
    QList<EmailDoBoleto> emails;
    QList<RemessaDoBoleto> remessas;
};

} // namespace lavrix::bankslips
