#pragma once
// The decisions of "Lista de formulários web": the answer columns of the four
// standard correspondent forms and their decodings, the acceptance columns
// computed from a deadline's dates, and when the grid's columns are made
// again.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace lavrix::integrations {

// How an answer is shown: as it is, or through a list of coded values
// (any other value shows empty).
struct ColunaRespostaFixa {
    QString coluna;  // the answer column of "Rirod_FM_" + form id
    QString titulo;  // the column of the list
    QList<std::pair<QString, QString>> codigos; // empty: the answer as it is
    bool textoLongo = false;                    // read as text of up to 8000 characters
};

// The fixed columns of a standard form, in their order; nullptr for any
// other form (which shows every column of its answer table as it is).
const QList<ColunaRespostaFixa>* colunasFixasFormulario(const QString& formularioId);

// The shown text of a coded answer.
QString decodificaResposta(const ColunaRespostaFixa& coluna, const QString& valor);

// The hour boundaries crossed from one moment to the other (a deadline
// at 10:59 accepted at 11:01 counts 1); negative when `ate` is earlier.
int horasCruzadas(const QDateTime& de, const QDateTime& ate);

// "Diligência Aceita?": status 0 "Sim", 1 "Não", anything else empty.
QString diligenciaAceita(const QVariant& statusCorrespondente);
// "Tempo de Aceite (horas)": for an accepted deadline with an acceptance
// time, the hours from the deadline date to it; null otherwise.
QVariant tempoDeAceite(const QVariant& statusCorrespondente, const QDateTime& dataPrazo, const QDateTime& aceite);
// "Aceito dentro do Prazo?": "Sim" when that count is at most the movement's
// window (4 hours when it has none), "Não" when more; empty otherwise.
QString aceitoDentroDoPrazo(const QVariant& statusCorrespondente, const QDateTime& dataPrazo, const QDateTime& aceite,
                            const QVariant& janelaHoras);

// "Polo" and "ProcessoDigital" of a folder.
QString textoPolo(const QVariant& polo);
QString textoProcessoDigital(const QVariant& prcDigital);

// The grid's columns are made again on the window's first search and when
// the form differs from the previous search's.
bool refazColunasLista(bool primeiraPesquisa, const QString& formularioAnterior, const QString& formularioAtual);

QString textoListaSemPeriodo();
QString textoListaCodMovObrigatorio();

} // namespace lavrix::integrations
