#pragma once

// A connection's reading of its request, from its first byte to the worker that answers it. Part of `Connection`, which
// includes it at its end.

namespace server::serving {

template <class Stream>
void Connection<Stream>::readRequest() {
    _awaited = socket().native_handle();
    // Pipelined, it came with the last.
    if (_buffer.size() > 0) beginRequest();
    _parser.reset();
    _isHead = false;
    _isHeadChecked = false;
    _headLines = {};
    if (_buffer.size() > 0) return readHead();
    // Between calls it holds no buffer nor parser of its own, as thousands of players idle over TLS would: the room
    // for the next request is made once its first bytes have come, and its parser once its head is whole.
    _buffer.shrink_to_fit();
    if (!_shared.limits.hold(*this, held(0))) return;
    if constexpr (IS_TLS) {
        if (_stream.hasPendingBytes()) return readHead();
    }
    socket().async_wait(tcp::socket::wait_read, [self = this->shared_from_this()](error_code error) {
        if (error || self->_isEnding) return self->close();
        self->readHead();
    });
}

template <class Stream>
void Connection<Stream>::readHead() {
    const std::string_view arrived(static_cast<const char*>(_buffer.data().data()), _buffer.size());
    switch (_headLines.take(arrived)) {
        case HeadLines::Verdict::REFUSED: return refuse(http::status::bad_request);
        case HeadLines::Verdict::WHOLE:
            _buffer.consume(_headLines.skipped());
            _parser = std::make_unique<RequestParser>();
            _parser->get().body().spoolTo(_shared.spool);
            _parser->header_limit(MAX_HEAD_BYTES);
            _parser->body_limit(_shared.backend.largestBody());
            return readSome();
        case HeadLines::Verdict::MORE: break;
    }
    const std::size_t room = boost::beast::read_size(_buffer, MAX_HEAD_BYTES);
    // The target alone may fill the head.
    if (room == 0)
        return refuse(_headLines.isRequestLineWhole() ? http::status::request_header_fields_too_large
                                                      : http::status::uri_too_long);
    _stream.async_read_some(_buffer.prepare(room),
                            [self = this->shared_from_this()](error_code error, std::size_t size) {
                                self->_buffer.commit(size);
                                // Gone, or ended before its request.
                                if (error) return self->close();
                                if (size > 0) self->beginRequest();
                                if (self->_shared.limits.hold(*self, self->held(0), size)) self->readHead();
                            });
}

template <class Stream>
void Connection<Stream>::beginRequest() {
    // The last answer's end may still have been on its way to its client until now.
    _answerSocket = -1;
    if (_awaited.exchange(-1) >= 0) _shared.limits.beginRequest(*this);
}

template <class Stream>
void Connection<Stream>::readSome() {
    http::async_read_some(
        _stream, _buffer, *_parser,
        [self = this->shared_from_this()](error_code error, std::size_t size) { self->onRead(error, size); });
}

template <class Stream>
void Connection<Stream>::onRead(error_code error, std::size_t size) {
    if (error) {
        if (error == boost::system::errc::no_space_on_device) return refuseForNoRoom(Refusal::diskFull());
        if (error == boost::system::errc::no_buffer_space) return refuseForNoRoom(Refusal::uploadsFull());
        const auto refusal = refusalOf(error);
        return refusal ? refuse(*refusal) : close();
    }
    // The head's own bytes do not move its deadline on.
    if (_isHeadChecked) moved(size);
    if (!_shared.limits.hold(*this, held(_parser->get().body().heldBytes()), size)) return;
    if (!_isHeadChecked && _parser->is_header_done()) return takeHead();
    _parser->is_done() ? answer() : readSome();
}

template <class Stream>
void Connection<Stream>::takeHead() {
    _isHeadChecked = true;
    auto& message = _parser->get();
    RequestHead head{.method = message.method_string(),
                     .target = message.target(),
                     .version = message.version(),
                     .isChunked = _parser->chunked()};
    for (const auto& field : message) head.fields.emplace_back(field.name_string(), field.value());
    const HeadVerdict verdict = checkHead(head);
    if (verdict.refusal) return refuse(static_cast<http::status>(*verdict.refusal));
    message.target(verdict.target);
    _isKeptAlive = verdict.isKeptAlive;
    if (_parser->is_done()) return answer();
    // A short body is read whole at its next read, not 512 bytes a read as the buffer grows: each read is a turn
    // of the connection's thread, behind every other connection's, and a player's 2 kB store took six.
    if (const auto left = _parser->content_length_remaining(); left && *left <= MAX_HEAD_BYTES - _buffer.size()) {
        _buffer.reserve(_buffer.size() + static_cast<std::size_t>(*left));
        _hasBodyRoom = true;
    }
    // What its socket receives from now on is of the body, as the limits count it.
    _bodyFrom = platform::bytesReceived(socket().native_handle());
    _bodySocket = socket().native_handle();
    // A body that comes in pieces, a crowd's upload, comes on the event loop's threads.
    if (_hasBodyRoom) return readBody(verdict.awaitsContinue);
    leaveFirstCalls([self = this->shared_from_this(), awaits = verdict.awaitsContinue] { self->readBody(awaits); });
}

template <class Stream>
void Connection<Stream>::readBody(bool awaitsContinue) {
    if (!awaitsContinue) return readSome();
    static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(_stream, asio::buffer(CONTINUE), [self = this->shared_from_this()](error_code error, auto) {
        error ? self->close() : self->readSome();
    });
}

template <class Stream>
void Connection<Stream>::answer() {
    auto& message = _parser->get();
    const std::string_view target = message.target();
    HttpRequest request{.url = std::string(target.substr(target.starts_with('/') ? 1 : 0)),
                        .method = std::string(message.method_string())};
    request.sentAt = platform::Clock().now();
    for (const auto& field : message)
        request.headers.push_back({std::string(field.name_string()), std::string(field.value())});
    _isHead = message.method() == http::verb::head;
    _version = message.version();
    std::string encoding(message[http::field::content_encoding]);
    // Shared, as a worker's job is copied.
    auto body = std::make_shared<Spool::Body>(std::move(message.body()));

    _bodySocket = -1;
    // Between requests the connection holds no more than it did before the body's room was made.
    if (std::exchange(_hasBodyRoom, false)) _buffer.shrink_to_fit();
    _shared.limits.beginAnswer(*this);
    _isBeingAnswered = true;
    _deadline.cancel();
    postAnswer(std::move(request), std::move(body), std::move(encoding));
}

template <class Stream>
void Connection<Stream>::postAnswer(HttpRequest request, std::shared_ptr<Spool::Body> body, std::string encoding,
                                    FairLock::Given turn) {
    auto job = [self = this->shared_from_this(), request, body, encoding, turn]() mutable -> std::size_t {
        // A large body counts from its turn among those read whole (see `LARGE_BODIES_AT_ONCE`): one that waits for
        // it holds nothing of it. Counted as the workers took them, the 4 MB bodies that waited for a turn took
        // uploads that ended together past the bound for bytes, and its room was made of the uploads under way and a
        // newcomer's handshake.
        std::optional<LargeBodyTurn> bodysTurn;
        if (body->size() > LARGE_BODY_BYTES) bodysTurn.emplace(self->_shared.largeBodies);
        // Counted before it is made, as large as it may come, so that the answers that wait for their readers
        // and those being made stay within the bound together.
        self->count(self->held(body->size() + self->_shared.answerBytes));
        std::string url = request.url;
        const Backend::Waiting waiting{
            .whenRoom = [self, request, body, encoding] { self->postAnswer(request, body, encoding); },
            .whenTurn = [self, request, body,
                         encoding](FairLock::Given given) { self->postAnswer(request, body, encoding, given); },
            .turn = std::exchange(turn, {})};
        BodysAnswer made =
            answerOfBody(self->_shared, std::move(request), *body, encoding, self->address(), waiting, bodysTurn);
        // It holds only its body while it waits, and no answer is being made for it.
        if (made.waits) {
            self->count(self->held(body->heldBytes()));
            return 0;
        }
        const bool isLarge = made.response.body.size() > SpooledAnswer::SPOOLED_PAST;
        Spool::Body body = SpooledAnswer::of(std::move(made.response.body), self->_shared.spool);
        // As large as it has come, while it waits for the connection to send it; one that may be refused counts
        // as the answer being made until its connection weighs it.
        std::optional<std::string> keptFor;
        if (isLarge && !body.isOnDisk()) {
            keptFor = std::move(url);
        } else {
            self->count(self->held(SpooledAnswer::heldBytes(body)));
        }
        asio::post(self->executor(), [self, response = std::move(made.response), body = std::move(body),
                                      isLast = made.isRefused, keptFor = std::move(keptFor)]() mutable {
            self->reply(std::move(response), std::move(body), isLast, keptFor);
        });
        return made.moved;
    };
    // An address that has used much of the workers and the database lately waits behind its own work for them;
    // the call is weighed there as its connection's last took.
    if (turn) return _shared.workers.postFirst(std::move(job), _lastTook);
    const bool mayTakeTheLock = _shared.backend.mayTakeTheLock(request.url, request.method);
    _shared.workers.post(address(), std::move(job), 0, false, {}, _lastTook, mayTakeTheLock);
}

template <class Stream>
void Connection<Stream>::count(std::size_t bytes) {
    if (_shared.limits.count(*this, bytes))
        asio::post(executor(), [self = this->shared_from_this()] { self->_shared.limits.makeRoom(); });
}

}  // namespace server::serving
