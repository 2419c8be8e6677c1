#pragma once
// The publication providers whose web services answer JSON: Snap, AASP and
// Publicações Online (Kurier has its own unit). Each import asks the service,
// keeps the raw answer as a file, reads it into publication records and
// hands them to the store, writing its progress lines into the log box.
#include "publications/rules/caixalog.h"
#include "publications/providers/tpublicador.h"
#include "publications/data/u_publicador_objeto.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <stdexcept>

namespace lavrix::publications {

// --- the import routines ---------------------------------------------------------
// Dates dd/mm/yyyy or empty.
bool ImportaPublicacoesSnap(CaixaLog* log, const QString& usuario, const QString& senha, const QString& dataInicio,
                            const QString& dataFim, int& quantidade);
// Date dd/mm/yyyy. With homologacao the homologation address is asked.
bool ImportaPublicacoesAASP(CaixaLog* log, const QString& chave, const QString& associado, const QString& data,
                            int& quantidade, bool somenteNaoConsultadas, bool homologacao = false);
// Date yyyy-mm-dd.
bool ImportaPublicacoesPubOnline(CaixaLog* log, const QString& hash, const QString& data, int& quantidade,
                                 bool jaRecebidas);
// The receipt confirmation of Publicações Online, in blocks of 100.
bool ConfirmaPublicacoesPubOnline(TListaPublicador& lista, const QString& hash, int& confirmadas);
// The hash the store's confirmation uses (the import screen's field; the
// import routine keeps the one it was given).
QString& HashPubOnlineAtual();

// The Snap publications request: GET of the address with the header line
// ("Name:value"); the path of a file holding the answer's body, or an
// error text that names no existing file.
QString getPubSnap(const QString& endereco, const QString& linhaCabecalho);

// The raw file of the last provider answer saved (the screen keeps it).
QString& UltimoArquivoPublicador();

// --- shared by the providers' readers ----------------------------------------------
namespace provedor {

// A publication (or answer) that cannot be read.
class ErroLeitura : public std::runtime_error {
public:
    explicit ErroLeitura(const QString& m) : std::runtime_error(m.toStdString()) {}
};

// A progress line with the date and time in front.
void linha(CaixaLog* log, const QString& texto);
// A JSON value as text (numbers without a fraction as integers).
QString texto(const QJsonValue& v);
// A required member (ErroLeitura when absent) and an optional one.
QJsonValue membro(const QJsonObject& o, const QString& nome);
QString membroTexto(const QJsonObject& o, const QString& nome);
QString opcional(const QJsonObject& o, const QString& nome);
// A date and time text in the local form (dd/mm/yyyy [hh:mm[:ss]]);
// ErroLeitura when it does not convert.
QDateTime dataHora(const QString& texto);
// A JSON object written on one line with one blank after each colon and
// comma, the values escaped as JSON strings.
QString objetoTexto(const QList<QPair<QString, QString>>& membros);
// A value encoded for an address's query.
QString codificaConsulta(const QString& valor);
// The common fields of a provider's record.
void preencheComuns(TListaPublicadorItems& i, const QString& publicador);
// The frame's failure lines and messages.
void falhaRecebimento(CaixaLog* log, const QString& provedor, const QString& erro, const QString& asteriscos = {});
// Saves the raw answer; false (after the messages) when the file is missing.
bool salvaResposta(CaixaLog* log, const QString& resposta, const QString& extensao, const QString& provedor,
                   QString& caminho, const QString& asteriscos = {});
void falhaArquivo(CaixaLog* log, const QString& arquivoAuditoria, const QString& mensagem, const QString& asteriscos = {});
void falhaPublicacao(CaixaLog* log, int posicao, const QString& identificador, const QString& asteriscos = {});

} // namespace provedor

} // namespace lavrix::publications
