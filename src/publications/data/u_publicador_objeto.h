#pragma once
// The publication record: the one form of a court publication between every
// provider reader and the publication store, and the list that carries the
// records of one import run.
#include "publications/data/u_publicador_type.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace lavrix::publications {

// Every field starts empty, zero or false.
struct TListaPublicadorItems {
    qint64 ID = 0;                 // store row id, set by the store
    QString Publicador;            // provider name (store column publicador)
    TPublicadoresType PublicadorType = TPublicadoresType::pubNaoIdentificado;
    QString UsuarioPublicador;     // account used at the provider
    QString ConfigParam1;
    QString ConfigParam2;
    QString ConfigParam3;
    QDateTime DataRecebimento;
    QString Usuario;               // logged user who ran the import
    QString NumProcesso;           // as the provider delivered it
    QDateTime DataPublicacao;
    QDateTime DataDisponibilizacao;
    QDateTime DataCadastro;
    QString Pagina;
    QString Jornal;
    QString Orgao;
    QString Vara;
    QString Tribunal;
    QString Cidade;
    QString Texto;
    int Status = 0;
    QString CodPublicacao;
    QString CodArquivo;
    QString Despacho;              // no reader fills it; part of the stored text
    bool Inserido = false;         // in the store, new or found
    bool JaInserido = false;       // was already stored
    bool Processado = false;       // receipt confirmed; the store skips it
    QString NumPublicacaoAasp;
    int CodigoTermoPesquisa = 0;
    int CodigoDiario = 0;
    int CodigoDivisaoDiario = 0;
    QString Md5;                   // content key computed by the store
    QString Md5Arquivo;
    QString Alerta;                // reader's warning, put in front of the stored text
};

// Owns its records; visited by position in the order they were added.
class TListaPublicador {
public:
    TListaPublicadorItems& Add();
    TListaPublicadorItems& Items(int indice);
    const TListaPublicadorItems& Items(int indice) const;
    int Count() const { return static_cast<int>(m_itens.size()); }
    bool isEmpty() const { return m_itens.empty(); }

private:
    // Pointers so that a record handed out stays valid while others are added.
    std::vector<std::unique_ptr<TListaPublicadorItems>> m_itens;
};

} // namespace lavrix::publications
