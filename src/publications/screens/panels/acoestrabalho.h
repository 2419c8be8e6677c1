#pragma once
// What the work table's footer and grid buttons do to the chosen rows: the
// ignore and discard marks, the providences, the duplicate analysis, showing
// to the client, the corrections of process and other party, and the
// folders' creation.
#include "publications/rules/correcoespublicacao.h"
#include "publications/rules/gradetratamento.h"
#include "publications/rules/marcaspublicacao.h"

#include <QObject>
#include <functional>

class QWidget;

namespace lavrix::publications {

class PainelTrabalho;

// The marks' context of the session's user.
ContextoMarcas ContextoMarcasSessao();
// The folder registration dialog over the screen.
AbreCadastroPasta DialogoCadastroPasta(QWidget* pai);
// Opens the folder's screen (nothing for an empty code).
void AbrePastaPublicacao(const QString& pasta);
// The question before the duplicate analysis.
QString PerguntaDuplicadas();

class AcoesTrabalho : public QObject {
    Q_OBJECT
public:
    // tela: the screen the dialogs open over.
    AcoesTrabalho(PainelTrabalho& painel, QWidget* tela);

    void BtnPublicacaoIgnoradaClick();
    void BtnPublicacaoDesprezadaClick();
    void SpeedButton95Click();
    void SB_Pub_DuplicadasClick();
    void ButtonGridDecisaoClick();
    void ButtonGridAbrirPastaClick();
    void BtnMostrarClienteClick();
    void SB_PastaProcessoClick();
    void BtnAlterarProcessoClick();
    void BtnAlterarOutraParteClick();
    void BtnCadastrarPastasClick();
    // Turns the chosen rows into folder movements (asked first), the
    // import named by descricaoLayout.
    void insereMovimentacoes(const QString& descricaoLayout, bool insMovAdvUsu);
    // The listing of the work table, headed by the file it was read from.
    void imprime(const QString& arquivo);

private:
    // One of the two row marks (ignore, discard): its test, in-progress flag,
    // texts and the two writes.
    struct Marca {
        std::function<bool(const EstadoLinhaTratamento&)> marcada;
        bool& emAndamento;
        QString perguntaRetirar, somenteUm, aguardeRetirar, perguntaMarcar, tituloMarcar, aguardeMarcar;
        std::function<ResultadoMarcas(db::Database&, int, const ContextoMarcas&)> retira;
        std::function<ResultadoMarcas(db::Database&, const QList<int>&, const ContextoMarcas&)> marca;
    };
    void marcaOuRetira(const Marca& m);

    PainelTrabalho& m_painel;
    QWidget* m_tela;
};

} // namespace lavrix::publications
