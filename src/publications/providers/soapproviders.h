#pragma once
// The publication providers whose web services answer SOAP: RodOdu and
// Advise. The envelopes are written with libxml2's writer, posted with the
// operation's SOAP action, the raw answer kept as a file and its
// publication elements read into records for the store; a second operation
// of each service confirms the receipt.
#include "publications/rules/caixalog.h"
#include "publications/data/u_publicador_objeto.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace lavrix::publications {

// The RodOdu import; dates dd/mm/yyyy (both convertible: "getPublicacoes"
// of the period, otherwise "getPublicacoesNaoExportadas"). With mostrarXml
// the request (password masked) and the answer are copied to the XML
// folder and an answer without publications is opened.
bool ImportaPublicacoesRodOdu(CaixaLog* log, const QString& usuario, const QString& senha, const QString& grupo,
                              const QString& dataInicio, const QString& dataFim, bool mostrarXml = false);
bool ConfirmaPublicacoesRodOdu(CaixaLog* log, const QString& usuario, const QString& senha, TListaPublicador& lista);
bool ImportaPublicacoesAdvise(CaixaLog* log, const QString& usuario, const QString& senha, const QString& dataInicio,
                              const QString& dataFim, const QString& grupo, bool jaImportadas, int& quantidade);
bool ConfirmaPublicacoesAdvise(TListaPublicador& lista, CaixaLog* log, const QString& usuario, const QString& senha);

namespace soap {
// Envelope of a RodOdu operation (children: element name, value).
QByteArray EnvelopeRodOdu(const QString& operacao, const QList<QPair<QString, QString>>& filhos);
// Envelope of an Advise operation.
QByteArray EnvelopeAdvise(const QString& operacao, const QList<QPair<QString, QString>>& filhos);
// The folders of the RodOdu copies and error log (created when missing).
QString PastaRodOdu();
// Opens a file with the system's program; tests replace it.
std::function<void(const QString&)>& AbreArquivo();
} // namespace soap

} // namespace lavrix::publications
