#pragma once
// The movement being entered after a deadline was complied with: its
// values, the folder data its lookup finds, the drop-down lists with the
// keys behind their items, the validation and the insert (through the one
// writer of folder movements).
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace lavrix::agenda {

class TTMovimentacoes {
public:
    // The list kinds of GetList / GetKeyCombo / SetKeyCombo.
    enum Tipo { Movimentacoes = 0, Advogados = 1, Decisoes = 2, Instancias = 3, Indices = 4 };

    explicit TTMovimentacoes(db::Database db);

    // The values of the movement.
    bool MCliente = false;
    double Valor = 0;
    int Id_Pasta = 0;
    int Codigo_hist_Pluvo = 0;
    int Prazo_origem = 0;
    QString Decisao, Moeda_correcao, Documento, Advogado, Tribunal, Descricao, CodMov, Obs_expl;
    QDateTime Data;      // invalid: no date
    int M_Distribuicao = 0;

    // Stores the folder key and looks the folder up.
    void setCodigo_Comp(const QString& pasta);
    QString Codigo_Comp() const { return m_codigoComp; }
    // The value field's text: the number when it reads as one above zero, else 0.
    void setValorTexto(const QString& texto);

    // The folder data of the lookup ("R$" as currency when not found).
    struct DadosPasta {
        int idPasta = 0;
        QString setor, descSetor, cliente, tipoP, advogado;
        QString moeda = QStringLiteral("R$");
    };
    const DadosPasta& pasta() const { return m_pasta; }

    // The items of a drop-down list of that kind, in order, with the one to
    // select (-1: none); the keys behind them are kept for GetKeyCombo.
    struct Lista {
        QStringList itens;
        int selecao = -1;
    };
    Lista GetList(int tipo);
    QString GetKeyCombo(int posicao, int tipo) const;
    int SetKeyCombo(const QString& chave, int tipo) const;
    // The faults, each followed by a line break, in the message.
    bool Validar(QString& mensagem) const;
    // Inserts the movement; false when no row was stored.
    bool Salvar();
    // The Ident of the movement Salvar stored.
    int identInserido() const { return m_ident; }

private:
    db::Database m_db;
    QString m_codigoComp;
    DadosPasta m_pasta;
    std::array<QStringList, 5> m_chaves;
    int m_ident = 0;
};

} // namespace lavrix::agenda
