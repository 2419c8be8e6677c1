#pragma once
// The publication store: every provider hands its list of publication
// records here. The store keeps each publication once (by code and date, or
// by content key for the RodOdu files), discards those of discarded
// lawsuits, links them to their folder, asks the provider to confirm the
// receipt and opens their treatment. With the small helpers every provider
// uses.
#include "publications/rules/caixalog.h"
#include "publications/data/u_publicador_objeto.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::publications {

// Provider codes of the store's entry points (not TPublicadoresType).
enum CodigoPublicador {
    cpKurier = 0, cpAASP = 1, cpPubOnline = 2, cpRodOdu = 3, cpDestaque = 4,
    cpAdvise = 5, cpSnap = 6, cpRodOdu03 = 7, cpRodOdu04 = 8, cpInfoCons = 9,
};

// What the providers' and the treatment's subsystems install: the receipt
// confirmations and the opening of the treatment. Absent: nothing confirmed
// (reported as a failure where the log has a failure line), no treatment.
struct GanchosPublicacoes {
    // Kurier: list, credential 1, credential 2, out count → success.
    std::function<bool(TListaPublicador&, const QString&, const QString&, int&)> confirmaKurier;
    // Publicações Online: list, out count (the key is the import screen's).
    std::function<bool(TListaPublicador&, int&)> confirmaPubOnline;
    // RodOdu web service: log box, credential 1, credential 2, list → success.
    std::function<bool(CaixaLog*, const QString&, const QString&, TListaPublicador&)> confirmaRodOdu;
    // Advise: list, log box, credential 1, credential 2 → success.
    std::function<bool(TListaPublicador&, CaixaLog*, const QString&, const QString&)> confirmaAdvise;
    // The treatment of the publications of a comma-separated id list.
    std::function<void(const QString& ids)> abreTratamento;
};
GanchosPublicacoes& ganchosPublicacoes();

// --- the store ------------------------------------------------------------------
// Stores the list, confirms with the provider, opens the treatment and writes
// the summary; returns the number of new publications.
int GravaPublicacoes(CaixaLog* log, TListaPublicador& lista, const QString& credencial1, int codigo,
                     const QString& credencial2);
// Stores and confirms with Kurier; no summary, no treatment.
void GravaPublicacoesKurier(CaixaLog* log, TListaPublicador& lista, const QString& credencial1, int codigo,
                            const QString& credencial2);
// The insertion step alone; returns the number inserted, the failures of
// single records collected in erro.
int InserePublicacoes(TListaPublicador& lista, int codigo, CaixaLog* log, QString& erro);

// --- content key -------------------------------------------------------------------
// Upper-case MD5 of the process digits + yyyymmdd + the text without tabs,
// line feeds, carriage returns and blanks, over Windows-1252 bytes.
QString ChavePublicacao(const QString& texto, const QString& numeroProcesso, const QDate& data);
// MD5 of the text's Windows-1252 bytes (a character outside it as "?"), upper case.
QString MD5Texto(const QString& texto);
// The text in Windows-1252; characters outside the code page become "?".
QByteArray TextoWindows1252(const QString& texto);

// --- helpers -------------------------------------------------------------------------
QString NomePublicador(int codigo);
// Saves a raw answer under AppDataLocation/PublicacoesLavrix/<provider>/;
// returns the path, empty when nothing was written.
QString SalvaArquivoPublicador(const QString& conteudo, const QString& extensao, const QString& publicador);
// Tests point the raw answers at a folder of their own (empty: the user's
// data folder), so test programs running side by side never share one.
void setPastaPublicadorForTesting(const QString& pasta);
QString LeArquivoTexto(const QString& caminho);
// Oldest data_publicacao (dd/mm/yyyy) of the untreated publications of the
// provider pattern (LIKE); empty when none.
QString DataPublicacaoMaisAntiga(const QString& padraoPublicador);
QString ExtraiNumeroProcesso(const QString& texto);
QString ConverteDataISO(const QString& texto);
QString DataParaAAAAMMDD(const QDate& data);
QString RemoveQuebrasLinha(const QString& texto);
QString RemovePontoVirgulaExtremos(const QString& texto);
QString ValorPorChave(const QString& chave, const QStringList& chaves, const QStringList& textos);
QString VariantParaTexto(const QVariant& valor);
// The stored text of a record (without its alert).
QString TextoArmazenado(const TListaPublicadorItems& item);

// The keys of the ignore and discard lists, as written with their rows and
// as every match reduces its own value.
QString ChaveIgnorada(const QString& descricao);
QString ChaveDesprezada(const QString& descricao);

} // namespace lavrix::publications
