#pragma once
// The record panel's entry as it is shown, edited or inserted: reading it,
// the edit checks, a new entry's defaults, the save (alone or as the
// calculator's series), cancelling, deleting, the copy dialog and the
// calculator. What the listing does around each step is the screen's.
#include "agenda/rules/gravacaoprazo.h"
#include "agenda/rules/serieprazos.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;

namespace lavrix::agenda {

class PainelRegistroPrazo;

class EdicaoPrazo : public QObject {
    Q_OBJECT
public:
    enum class Estado { Navegando, Editando, Inserindo };

    // dono: the screen the dialogs and the mandatory-field rules belong to.
    EdicaoPrazo(PainelRegistroPrazo* painel, QWidget* dono);

    void setUsuario(std::function<UsuarioPrazo()> f) { m_usuario = std::move(f); }
    void setHoraPadrao(const QString& h) { m_horaPadrao = h; }

    Estado estado() const { return m_estado; }
    // Back to browsing (the save or the cancel is over).
    void navega() { m_estado = Estado::Navegando; }
    const RegistroPrazo& registro() const { return m_registro; }
    QString chaveCopia() const { return m_chaveCopia; }
    void setChaveCopia(const QString& c) { m_chaveCopia = c; }
    void setSerie(const PedidoSerie& pedido, bool copiasACadaPrazo);
    bool repeticaoLigada() const { return m_serie.repetir; }
    bool inseridoPorFixo() const { return m_inseridoPorFixo; }

    void carrega(int ident);
    void mostra();
    void le();
    // The edit checks; then the copy key is cleared and "Alterar" audited.
    bool entraEdicao();
    // A new entry with its defaults and the given values.
    void novo(const QVariantMap& valores);
    // The deadline of the entry being inserted.
    void definePrazoNovo(const QDateTime& quando);

    struct Salvo {
        QList<int> idents;     // the entries written, in order
        bool inserido = false; // the entry was new
        bool completa = true;  // a series wrote all it was asked
    };
    // The save: what was written, or nullopt when nothing was (the user was told).
    std::optional<Salvo> salva();
    // Whether the entry is one of the series (the calculator asked for a run).
    bool emSerie() const { return m_serie.repetir; }
    void audita(const QString& operacao);
    // The delete's rights and question; true when the entry was deleted.
    bool apaga();
    void copias();
    // listaAtiva: the listing has been searched.
    void calculadora(bool listaAtiva);

signals:
    // The entry was shown in the panel.
    void mostrado();
    // Editing began on this entry.
    void edicaoIniciada(int ident);

private:
    OpcoesGravacao opcoes();
    QString instalacao() const;

    PainelRegistroPrazo* m_painel;
    QWidget* m_dono;
    std::function<UsuarioPrazo()> m_usuario;
    AvisosGravacao* m_avisos = nullptr;
    QPointer<QWidget> m_calculadora;
    QString m_horaPadrao;
    Estado m_estado = Estado::Navegando;
    RegistroPrazo m_registro;
    QString m_chaveCopia;
    EstadoSerie m_serie;
    PedidoSerie m_pedidoSerie;
    bool m_inseridoPorFixo = false; // a new entry's inserter is the user's lawyer
};

} // namespace lavrix::agenda
